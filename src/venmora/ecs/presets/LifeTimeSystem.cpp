/*
 * Counts the seconds that each enabled entity has lived and raises onRemovedEntity when they reach
 * its lifetime.
 */
#include "venmora/ecs/presets/LifeTimeSystem.h"

#include "venmora/ecs/presets/LifeTimeComponent.h"

namespace Venmora::ECS {

void LifeTimeSystem::SetupEvents() {
    gameEvent->onSpawnedEntity.Subscribe(this, [](Entity& entity) {
        // A pooled entity comes back with its old count, and without this would be removed in its
        // first update.
        if (auto* life = entity.GetComponent<LifeTimeComponent>()) life->timeCount = 0;
    });
}

void LifeTimeSystem::OnUpdate(float deltaTime) {
    entityManager->Foreach<LifeTimeGroup>([&](LifeTimeGroup& group) {
        LifeTimeComponent& life = *group.data1;
        if (!life.enable) return;
        life.timeCount += deltaTime;
        if (life.timeCount >= life.lifetime) gameEvent->onRemovedEntity(*group.entity);
    });
}

} // namespace Venmora::ECS
