#pragma once

#include "venmora/ecs/entity/GroupField.h"

namespace Venmora::ECS {

// A typed view of one entity. A group is one line, registered with `types.Add<FollowerGroup>()`:
//
//     struct FollowerGroup : ComponentGroup<FollowerGroup, FollowerComponent, MoveComponent> {};
//
// The first component alone decides which entities belong to it, so every field but data1 may be empty.
template <class Self = void, class T1 = void, class T2 = void, class T3 = void, class T4 = void, class T5 = void,
          class T6 = void, class T7 = void, class T8 = void>
class ComponentGroup;

// What all groups have in common.
template <>
class ComponentGroup<> {
public:
    virtual ~ComponentGroup() = default;

    virtual ComponentBits GetTargetBits() const = 0;
    // Makes it a view of that entity.
    virtual void Init(Entity& target) = 0;
    virtual std::unique_ptr<ComponentGroup> CreateInstance() const = 0;

    std::unique_ptr<ComponentGroup> CloneModel(Entity& target) const {
        auto group = CreateInstance();
        group->Init(target);
        return group;
    }

    Entity* entity = nullptr;
    bool isActivated = true; // false while it waits for another entity

    REFLECT(ComponentGroup, ())
};

template <class Self, class T1, class T2, class T3, class T4, class T5, class T6, class T7, class T8>
class ComponentGroup : public ComponentGroup<> {
public:
    ComponentBits GetTargetBits() const final { return ECSDefinition::GetComponentBit<T1>(); }

    void Init(Entity& target) final {
        entity = &target;
        const auto fill = [&](auto&... fields) { (fields.Fill(target), ...); };
        fill(data1, data2, data3, data4, data5, data6, data7, data8);
    }

    std::unique_ptr<ComponentGroup<>> CreateInstance() const final {
        return std::unique_ptr<ComponentGroup<>>(new Self());
    }

    GroupField<T1> data1;
    GroupField<T2> data2;
    GroupField<T3> data3;
    GroupField<T4> data4;
    GroupField<T5> data5;
    GroupField<T6> data6;
    GroupField<T7> data7;
    GroupField<T8> data8;
};

} // namespace Venmora::ECS
