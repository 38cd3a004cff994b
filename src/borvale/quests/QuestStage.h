#pragma once

#include "venmora/ecs/system/AGameSystem.h"

// What the plug-ins of a quest look up in the scene. Quests name a cell of the stage as (cell, line).
namespace Borvale::QuestStage {

Vector3 CellPoint(const AGameSystem& system, Vector2Int cell);
// The buildings that stand on the cell and are not bound.
std::vector<BuildingComponent*> BuildingsAt(const AGameSystem& system, Vector2Int cell);
// The entities that the camera can be bound to and that have a collider at the point.
std::vector<Entity*> CameraFollowersAt(const Vector3& point);
// An entity on that object which has no components and is never announced.
Entity& AddBareEntity(GameObject& object);

Transform& Player(const AGameSystem& system);
// Throws for any system but the one that plays the quests.
QuestCanvas& Panel(const AGameSystem& system);

} // namespace Borvale::QuestStage
