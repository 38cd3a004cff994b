#pragma once

#include "venmora/ecs/entity/ComponentGroup.h"

namespace Venmora::ECS {

// The entities of one group. Its views keep their places for good, and the place freed last is the first to be reused.
// Visits and searches go from the first place to the last.
class ComponentChunk {
public:
    ComponentChunk(std::unique_ptr<ComponentGroup<>> groupModel, size_t slotID);

    bool IsTarget(const Entity& entity) const { return entity.HasComponents(bits); }
    // Both pass over an entity that is no target.
    void AddEntity(Entity& entity);
    void RemoveEntity(Entity& entity);
    void OnDestroy();

    int GetEntityNumbers() const { return static_cast<int>(groups.size() - bannedIndex.size()); }

    // The callback may add and remove entities: one that has left is not reached, nor is one that takes a new place.
    template <class Group = ComponentGroup<>, class Callback, class... Extra>
    void Iterate(Callback&& callback, const Extra&... extra) const {
        for (size_t i = 0, count = groups.size(); i < count; ++i)
            if (groups[i]->isActivated) callback(static_cast<Group&>(*groups[i]), extra...);
    }

    template <class Group, class Predicate>
    int GetEntityNumbersFromPredicate(Predicate&& predicate) const {
        int count = 0;
        Iterate<Group>([&](Group& group) { count += predicate(group) ? 1 : 0; });
        return count;
    }

    // The searches for one entity give null on a miss.
    ComponentGroup<>* GetFirstGroup() const;
    Entity* GetFirstEntity() const;

    template <class Predicate>
    Entity* GetFirstEntityFromPredicate(Predicate&& predicate) const {
        for (size_t i = 0, count = groups.size(); i < count; ++i)
            if (groups[i]->isActivated && predicate(*groups[i]->entity)) return groups[i]->entity;
        return nullptr;
    }

    std::vector<Entity*> GetEntityCloseToPoint(const Vector3& position, float distance) const;
    Entity* GetClosestEntityToPoint(const Vector3& position) const;

    template <class Predicate>
    Entity* GetClosestEntityToPointFromPredicate(const Vector3& position, Predicate&& predicate) const {
        Entity* closest = nullptr;
        float best = 0;
        Iterate([&](const ComponentGroup<>& group) {
            if (!predicate(*group.entity)) return;
            const float sqrDistance = SqrLength(group.entity->transform->Position() - position);
            if (closest && sqrDistance >= best) return;
            closest = group.entity;
            best = sqrDistance;
        });
        return closest;
    }

private:
    size_t groupSlotID;
    ComponentBits bits;
    std::unique_ptr<ComponentGroup<>> model;
    std::vector<std::unique_ptr<ComponentGroup<>>> groups;
    std::vector<size_t> bannedIndex; // the free places
};

} // namespace Venmora::ECS
