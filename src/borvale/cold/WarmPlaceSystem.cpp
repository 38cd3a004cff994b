/*
 * Trigger events open and close a stay for each collider of a freeze target inside a warm place,
 * and snow blocks that enter are melted. The stays are the source for two other states: a place
 * lists a target while at least one stay joins them, and a target is open to the cold again once
 * its last stay has ended. OnUpdate heals the listed targets at each place's interval.
 */
#include "borvale/cold/WarmPlaceSystem.h"

#include "borvale/data/components/FreezeTargetComponent.h"
#include "borvale/data/components/GridSnappingComponent.h"
#include "borvale/data/components/WarmPlaceComponent.h"
#include "borvale/data/save/BorvaleSaveData.h"
#include "engine/physics/Colliders.h"
#include "venmora/ecs/glue/ColliderHandlers.h"
#include "venmora/ingame/combat/HitpointComponent.h"
#include "venmora/ingame/harvest/HarvestableComponent.h"

namespace Borvale {

namespace {

// Targets without hit points are left out, so they are kept warm but not healed.
std::vector<HitpointComponent*> HitpointsOf(const std::vector<FreezeTargetComponent*>& targets) {
    std::vector<HitpointComponent*> all;
    for (const FreezeTargetComponent* target : targets)
        if (auto* hitpoints = target->owner->GetComponent<HitpointComponent>()) all.push_back(hitpoints);
    return all;
}

} // namespace

bool WarmPlaceSystem::Stay::HasLapsed() const {
    // The ids saved on entry are compared with the present ones, so a collider that still exists
    // but has been switched off since then also counts as gone.
    return !collider || collider->Id() != colliderId || place->trigger->Id() != triggerId;
}

void WarmPlaceSystem::SetupEvents() {
    gameEvent->onSpawnedEntity.Subscribe(this, &WarmPlaceSystem::OnSpawnedEntity);
}

void WarmPlaceSystem::OnUpdate(float deltaTime) {
    entityManager->Foreach<WarmPlaceGroup>([&](const WarmPlaceGroup& group) {
        WarmPlaceComponent& place = *group.data1;
        place.warmCounter += deltaTime;
        if (place.warmCounter < place.warmInterval) return;
        place.warmCounter = 0;
        gameEvent->onDamage(HitpointsOf(place.stayingTargets), -1, false);
    });
}

// Just ahead of a physics step, so that whoever is still inside has entered again before the cold can tell.
void WarmPlaceSystem::OnFixedUpdate(float) {
    EndStays(&Stay::HasLapsed);
}

void WarmPlaceSystem::OnSpawnedEntity(Entity& entity) {
    const auto* place = entity.GetComponent<WarmPlaceComponent>();
    if (!place) return;
    place->triggerEnterHandler->owner = &entity;
    place->triggerEnterHandler->onTriggerEnter.Subscribe(this, &WarmPlaceSystem::OnTriggerEnter);
    place->triggerExitHandler->owner = &entity;
    place->triggerExitHandler->onTriggerExit.Subscribe(this, &WarmPlaceSystem::OnTriggerExit);
}

void WarmPlaceSystem::OnTriggerEnter(Entity& place, Collider& other) {
    if (auto* block = ComponentBehind<HarvestableComponent>(other)) MeltIfSnow(*block);
    if (auto* target = ComponentBehind<FreezeTargetComponent>(other))
        BeginStay(place.Get<WarmPlaceComponent>(), *target, other);
}

void WarmPlaceSystem::OnTriggerExit(const Entity& place, const Collider& other) {
    // Both place and collider must match, so leaving one of two overlapping places ends only the
    // stay in that one.
    EndStays([&](const Stay& stay) { return stay.place->owner == &place && stay.colliderId == other.Id(); });
}

void WarmPlaceSystem::MeltIfSnow(HarvestableComponent& block) const {
    const auto* grid = block.owner->GetComponent<GridSnappingComponent>();
    if (!grid || block.data->id != blockType_Snow->id) return;
    // Saved before the two removal events, so their handlers find this grid position already
    // marked as having no health left.
    borvaleSaveData->blockSaveData[grid->position] = {.isDirty = true, .remainHealth = 0};
    gameEvent->onForcedRemoveSnowBlock(block);
    gameEvent->onRemovedEntity(*block.owner);
}

void WarmPlaceSystem::BeginStay(WarmPlaceComponent& place, FreezeTargetComponent& target, Collider& collider) {
    // Such a place makes no stays, so it neither warms nor heals, but snow has already been melted
    // by then.
    if (place.onlyMeltMode) return;
    stays.push_back({&place, &target, collider, collider.Id(), place.trigger->Id()});
    target.enable = false;
    // Whoever steps out again has a full interval before the cold first hurts.
    target.freezingCounter = 0;
    // A target with two colliders inside has two stays but one entry here, so it is healed once
    // per interval.
    if (std::ranges::count(place.stayingTargets, &target) == 0) place.stayingTargets.push_back(&target);
}

void WarmPlaceSystem::EndStays(const std::function<bool(const Stay&)>& isOver) {
    for (auto over = std::ranges::find_if(stays, isOver); over != stays.end();
         over = std::ranges::find_if(stays, isOver)) {
        // Moved out first, because the erase invalidates over while the lines below still need the
        // stay.
        const Stay ended = std::move(*over);
        stays.erase(over);
        const auto isAlike = [&](const Stay& stay) { return stay.place == ended.place && stay.target == ended.target; };
        if (std::ranges::none_of(stays, isAlike)) std::erase(ended.place->stayingTargets, ended.target);
        // A target that leaves place A while still in place B drops off A's list but stays warm
        // until its stay in B ends.
        if (std::ranges::count(stays, ended.target, &Stay::target) == 0) ended.target->enable = true;
    }
}

} // namespace Borvale
