/*
 * Replaces the default spawn with one that looks for an inactive copy of the same template and
 * instantiates only when none is free.
 */
#include "venmora/ecs/presets/PoolSystem.h"

#include "venmora/ecs/entity/EntityComponent.h"

namespace Venmora::ECS {

void PoolSystem::SetupEvents() {
    gameFunction->onSpawnEntityFromPool.Provide(this, &PoolSystem::Spawn);
    gameEvent->onRemovedEntity.Subscribe(this, [](Entity& entity) { entity.gameObject->SetActive(false); });
}

Entity& PoolSystem::Spawn(const Template<EntityComponent>& source) {
    auto& copies = pool.try_emplace(&source.Root(), source).first->second.copies;
    for (const Ref<EntityComponent>& each : copies) {
        EntityComponent* copy = each.Get();
        if (!copy || copy->gameObject->IsActiveSelf()) continue;
        // Activating claims the copy, so that the next Spawn passes over it.
        copy->gameObject->SetActive(true);
        return copy->ToEntity();
    }
    EntityComponent& copy = Instantiate(source);
    copies.emplace_back(copy);
    return copy.ToEntity();
}

} // namespace Venmora::ECS
