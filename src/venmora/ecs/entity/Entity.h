#pragma once

#include "engine/scene/GameObject.h"
#include "venmora/ecs/entity/ECSDefinition.h"
#include "venmora/ecs/entity/IComponent.h"

namespace Venmora::ECS {

// One thing in the world: a scene object and its data components, at most one of each class. A component is found under
// its own class only, never under a base.
class Entity {
public:
    explicit Entity(GameObject& object);
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    // Takes the place of an earlier component of the same class. The caller goes on owning it.
    void AddComponent(IComponent& component);

    // Null when there is none.
    template <class T>
    T* GetComponent() const {
        return static_cast<T*>(components[ECSDefinition::GetComponentId<T>()]);
    }

    // The same, but a miss throws.
    template <class T>
    T& Get() const {
        if (T* found = GetComponent<T>()) return *found;
        FailMissing(IdOf<T>());
    }

    template <class T>
    bool TryGetComponent(T*& target) const {
        target = GetComponent<T>();
        return target != nullptr;
    }

    template <class... Ts>
    bool Has() const {
        return (components[ECSDefinition::GetComponentId<Ts>()] && ...);
    }
    bool HasComponents(ComponentBits targetBits) const { return (bits & targetBits) == targetBits; }
    bool HasComponents(TypeId type) const { return HasComponents(ECSDefinition::GetComponentBit(type)); }

    GameObject* const gameObject;
    Transform* const transform;
    bool isAlive = false; // while the entity manager holds it

    std::vector<IComponent*> components; // by component id
    std::vector<size_t> groupIds;        // by group slot: its place in each chunk that has admitted it
    ComponentBits bits;

private:
    [[noreturn]] void FailMissing(TypeId component) const;
};

} // namespace Venmora::ECS
