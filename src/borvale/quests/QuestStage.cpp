/*
 * Answers the lookups of quest plug-ins from the game system they are handed, keeping no state of
 * its own. Buildings are found by the position of their entities, camera followers by physics, and
 * the player as the first entity of its group.
 */
#include "borvale/quests/QuestStage.h"

#include "borvale/data/World.h"
#include "borvale/data/components/BuildingComponent.h"
#include "borvale/quests/TutorialQuestSystem.h"
#include "engine/physics/Physics.h"
#include "venmora/ecs/entity/EntityComponent.h"
#include "venmora/ecs/glue/ColliderHandlers.h"
#include "venmora/ingame/camera/CameraFollowerComponent.h"
#include "venmora/ingame/human/PlayerGroup.h"

namespace Borvale::QuestStage {
namespace {

constexpr float BuildingTolerance = 0.5f;
constexpr Vector3 FollowerProbe{1};

} // namespace

Vector3 CellPoint(const AGameSystem& system, Vector2Int cell) {
    return CellToWorld(cell.y, cell.x, system.gameStat->mapInfo.mapSize.x);
}

std::vector<BuildingComponent*> BuildingsAt(const AGameSystem& system, Vector2Int cell) {
    const Vector3 point = CellPoint(system, cell);
    std::vector<BuildingComponent*> buildings;
    // Not by their colliders, which one under snow has switched off.
    system.entityManager->Foreach<ConstructionGroup>([&](ConstructionGroup& group) {
        const Transform& root = *group.entity->transform;
        // Bound means that the building hangs under a parent that is inactive in the hierarchy.
        // One without a parent counts as free.
        const bool isBound = root.Parent() && !root.Parent()->gameObject->IsActiveInHierarchy();
        // The root need not be exactly on the point: 0.4 away still matches, 0.6 does not.
        if (!isBound && glm::distance(root.Position(), point) <= BuildingTolerance) buildings.push_back(&*group.data1);
    });
    return buildings;
}

std::vector<Entity*> CameraFollowersAt(const Vector3& point) {
    std::vector<Entity*> entities;
    // Goes collider by collider without removing duplicates, so an entity with two colliders in
    // the box can be listed twice.
    for (const Collider* collider : Physics::OverlapBox(point, FollowerProbe))
        if (const auto* follower = ComponentBehind<CameraFollowerComponent>(*collider))
            entities.push_back(follower->owner);
    return entities;
}

Entity& AddBareEntity(GameObject& object) {
    return object.AddComponent<EntityComponent>().ToEntity();
}

Transform& Player(const AGameSystem& system) {
    return *system.entityManager->RequireFirst<PlayerGroup>().entity->transform;
}

QuestCanvas& Panel(const AGameSystem& system) {
    return *dynamic_cast<const TutorialQuestSystem&>(system).canvas1;
}

} // namespace Borvale::QuestStage
