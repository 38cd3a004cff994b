/*
 * Gives each spawned character that dies by freezing its own ice, then resizes that ice from the
 * remaining hit points whenever damage is reported. Healing arrives as negative damage through the
 * same event, so the ice shrinks by the same path. The effect and the frozen flag live in the
 * character's death effect, so this system keeps no list.
 */
#include "borvale/cold/PickledInIceSystem.h"

#include "borvale/cold/DE_PickledInIce.h"
#include "borvale/cold/PickledInIceEffect.h"
#include "borvale/data/assets/BV_ResourceData.h"
#include "venmora/ecs/system/SpawnAt.h"
#include "venmora/ingame/combat/HitpointComponent.h"

namespace Borvale {

namespace {

constexpr float BurstHeight = 1;

// Null for a character that dies another way.
DE_PickledInIce* IceOf(const HitpointComponent& character) {
    return character.deadEffect.As<DE_PickledInIce>();
}

} // namespace

void PickledInIceSystem::SetupEvents() {
    gameEvent->onSpawnedEntity.Subscribe(this, &PickledInIceSystem::OnSpawnedEntity);
    gameEvent->onDamage.Subscribe(this, &PickledInIceSystem::OnDamage);
}

void PickledInIceSystem::OnSpawnedEntity(Entity& entity) const {
    const auto* character = entity.GetComponent<HitpointComponent>();
    DE_PickledInIce* ice = character ? IceOf(*character) : nullptr;
    if (!ice) return;
    ice->effectInstance = Instantiate(resourceData->pickledInIceEffectPrefab, entity.transform);
    ice->effectInstance->UpdatePickled(0);
}

void PickledInIceSystem::OnDamage(const std::vector<HitpointComponent*>& targets, int, bool) const {
    for (const HitpointComponent* target : targets) {
        DE_PickledInIce* ice = IceOf(*target);
        // The flag keeps a frozen character from bursting again, or thawing, when it is named in
        // later damage.
        if (!ice || ice->isFrozen) continue;
        if (target->currentHP > 0) {
            // The range runs backwards, from maxHP to 0, so that 30 of 100 hit points give a
            // progress of 0.7.
            ice->effectInstance->UpdatePickled(InverseLerp(target->maxHP, 0, target->currentHP));
            continue;
        }
        ice->effectInstance->EndEffect();
        ice->isFrozen = true;
        BurstAbove(*target->owner);
    }
}

void PickledInIceSystem::BurstAbove(const Entity& character) const {
    SpawnAt(*this, resourceData->pickledInIceVFXPrefab, character.transform->Position() + Axis::Up * BurstHeight);
}

} // namespace Borvale
