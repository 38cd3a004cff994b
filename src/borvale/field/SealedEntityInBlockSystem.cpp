/*
 * Frees entities sealed in blocks and keeps the saved record of it. A target points at its block
 * through sealingBlockEC, and a harvested block, a block removed by force and a direct request all
 * end in ReleaseSealedEntity. The isReleased flag holds a target to one release in the running
 * scene. The collected mark, found by the target's id, carries that over to later loads, where
 * OnGameStart reads it through Restore.
 */
#include "borvale/field/SealedEntityInBlockSystem.h"

#include "borvale/data/components/SealedInBlockTargetComponent.h"
#include "borvale/field/IReleaseSealedEntitySaveable.h"
#include "engine/animation/ParticleSystem.h"
#include "venmora/ecs/entity/EntityComponent.h"
#include "venmora/ingame/harvest/HarvestableComponent.h"

namespace Borvale {

namespace {

bool IsSealedIn(const SealedInBlockTargetComponent& target, const Entity& block) {
    return target.sealingBlockEC && target.sealingBlockEC->gameObject == block.gameObject;
}

} // namespace

void SealedEntityInBlockSystem::SetupEvents() {
    gameEvent->onSpawnedEntity.Subscribe(this, &SealedEntityInBlockSystem::OnSpawnedEntity);
    gameEvent->onRemovedEntity.Subscribe(this, &SealedEntityInBlockSystem::OnRemovedEntity);
    gameEvent->cbCompletedHarvest.Subscribe(this, [this](auto& block, auto&) { OnBrokenBlock(block); });
    gameEvent->onForcedRemoveSnowBlock.Subscribe(this, &SealedEntityInBlockSystem::OnBrokenBlock);
    gameEvent->onForcedReleaseSealedEntity.Subscribe(this, &SealedEntityInBlockSystem::ReleaseSealedEntity);
    gameEvent->onGameStart.Subscribe(this, &SealedEntityInBlockSystem::OnGameStart);
}

void SealedEntityInBlockSystem::OnSpawnedEntity(Entity& entity) {
    if (auto* target = entity.GetComponent<SealedInBlockTargetComponent>())
        for (AReleaseSealedEntityAttribute& release : target->brokenAttribute) release.OnSpawnedEntity(*this, *target);
}

// A block that leaves the world goes back to its pool, and returns as the block of another cell.
void SealedEntityInBlockSystem::OnRemovedEntity(const Entity& entity) const {
    if (!entity.Has<HarvestableComponent>()) return;
    entityManager->Foreach<SealedEntityInBlockGroup>([&](const SealedEntityInBlockGroup& group) {
        // With the link left in place, breaking the reused block would release what was sealed in
        // its former cell. Once it is cleared, OnBrokenBlock finds no target, so a block's
        // breaking has to be reported before its removal.
        if (IsSealedIn(*group.data1, entity)) group.data1->sealingBlockEC = nullptr;
    });
}

void SealedEntityInBlockSystem::OnGameStart() {
    entityManager->Foreach<SealedEntityInBlockGroup>([&](const SealedEntityInBlockGroup& group) {
        if (!group.data1->isReleased) group.data1->isReleased = Restore(*group.data1);
    });
}

void SealedEntityInBlockSystem::OnBrokenBlock(const HarvestableComponent& block) {
    const Entity* sealed = entityManager->GetFirstFromPredicate<SealedEntityInBlockGroup>(
        [&](const Entity& each) { return IsSealedIn(each.Get<SealedInBlockTargetComponent>(), *block.owner); });
    if (sealed) ReleaseSealedEntity(sealed->Get<SealedInBlockTargetComponent>());
}

void SealedEntityInBlockSystem::ReleaseSealedEntity(SealedInBlockTargetComponent& target) {
    // The flag goes up before any handler runs, so a second request ends here, even one raised
    // from within the release.
    if (std::exchange(target.isReleased, true)) return;
    if (!Restore(target))
        for (AReleaseSealedEntityAttribute& release : target.brokenAttribute)
            release.OnBrokenSealingBlock(*this, target);
    // Marked only after Restore has read the same record. Marked sooner, a saveable release would
    // pass for an old one, and OnBrokenSealingBlock would be skipped.
    FindOrAddById(borvaleSaveData->sealedInBlockTargetDatas, target.id).collected = true;
    gameEvent->onReleasedSealedEntity(target);
    if (target.particle) target.particle->Stop();
}

bool SealedEntityInBlockSystem::Restore(SealedInBlockTargetComponent& target) {
    auto* saveable = target.brokenAttribute.As<IReleaseSealedEntitySaveable>();
    if (!saveable) return false;
    // This is a copy, so the result is the state as it was saved, whatever the handler does. The
    // handler runs for uncollected records too.
    const auto saved = FindOrAddById(borvaleSaveData->sealedInBlockTargetDatas, target.id);
    saveable->OnLoadedSaveData(*this, target, saved);
    return saved.collected;
}

} // namespace Borvale
