#pragma once

#include "venmora/ecs/entity/ComponentChunk.h"

namespace Venmora::ECS {

class GameEvent;

// Holds the live entities of a scene, which it learns of through the hub, and answers queries by group.
class EntityManager : public Tracked {
public:
    explicit EntityManager(GameEvent& gameEvent);

    // Both ignore a repeat. While an entity is out of the world, its object's name starts with a '#'.
    void AddEntity(Entity& entity);
    void RemoveEntity(Entity& entity);
    void OnDestroy();

    // Calls `callback(Group&, extra...)` for every member, and allocates nothing. The callback may spawn and remove.
    template <class Group, class Callback, class... Extra>
    void Foreach(Callback&& callback, const Extra&... extra) const {
        Chunk<Group>().template Iterate<Group>(callback, extra...);
    }

    template <class Group>
    int GetEntityNumbers() const {
        return Chunk<Group>().GetEntityNumbers();
    }

    // The predicate is given the Group&.
    template <class Group, class Predicate>
    int GetEntityNumbersFromPredicate(Predicate&& predicate) const {
        return Chunk<Group>().template GetEntityNumbersFromPredicate<Group>(predicate);
    }

    // The view of the first member, as in `RequireFirst<PlayerGroup>()`. Throws when there is none.
    template <class Group>
    Group& RequireFirst() const {
        ComponentGroup<>* group = Chunk<Group>().GetFirstGroup();
        if (!group) FailEmpty(IdOf<Group>());
        return static_cast<Group&>(*group);
    }

    // The searches for one entity give null on a miss, and their predicates are given the Entity&.
    template <class Group>
    Entity* GetFirst() const {
        return Chunk<Group>().GetFirstEntity();
    }

    template <class Group, class Predicate>
    Entity* GetFirstFromPredicate(Predicate&& predicate) const {
        return Chunk<Group>().GetFirstEntityFromPredicate(predicate);
    }

    // Of several equally close, the first.
    template <class Group>
    Entity* GetClosestEntityToPoint(const Vector3& position) const {
        return Chunk<Group>().GetClosestEntityToPoint(position);
    }

    template <class Group, class Predicate>
    Entity* GetClosestEntityToPointFromPredicate(const Vector3& position, Predicate&& predicate) const {
        return Chunk<Group>().GetClosestEntityToPointFromPredicate(position, predicate);
    }

    // Includes those at exactly that distance.
    template <class Group>
    std::vector<Entity*> GetEntitiesCloseToPoint(const Vector3& position, float distance) const {
        return Chunk<Group>().GetEntityCloseToPoint(position, distance);
    }

private:
    template <class Group>
    const ComponentChunk& Chunk() const {
        return componentChunks[ECSDefinition::GetComponentGroupIDSlot<Group>()];
    }

    std::vector<ComponentChunk> componentChunks; // by group slot
};

} // namespace Venmora::ECS
