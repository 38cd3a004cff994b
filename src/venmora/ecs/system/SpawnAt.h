#pragma once

#include "venmora/ecs/entity/Entity.h"
#include "venmora/ecs/system/AGameSystem.h"

namespace Venmora::ECS {

// An entity from the pool, announced once it stands at that position.
inline Entity& SpawnAt(const AGameSystem& system, const Template<EntityComponent>& source, const Vector3& position) {
    Entity& entity = system.gameFunction->onSpawnEntityFromPool(source);
    entity.transform->SetPosition(position);
    system.gameEvent->onSpawnedEntity(entity);
    return entity;
}

} // namespace Venmora::ECS
