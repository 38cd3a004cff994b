#pragma once

#include "venmora/ecs/entity/Entity.h"

namespace Venmora::ECS {

// One component of a group's entity. It is empty when the entity lacks the component, and following it then throws.
template <class T>
class GroupField {
public:
    void Fill(const Entity& entity) { component = entity.components[ECSDefinition::GetComponentId<T>()]; }

    // Null when empty.
    T* Get() const { return static_cast<T*>(component); }

    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!component) FailEmpty(IdOf<T>());
        return *Get();
    }
    explicit operator bool() const { return component != nullptr; }

private:
    IComponent* component = nullptr;
};

// A field that the group does not use.
template <>
class GroupField<void> {
public:
    void Fill(const Entity&) {}
};

} // namespace Venmora::ECS
