/*
 * Runs a dig from first contact to the block's removal. Contacts fill two lists, the harvester's
 * touchedBlocks and the block's currentHarvesters, and OnUpdate walks the second to start or end
 * digs by movement and to deal the hits that the animation has reported. Harvest lowers the health
 * and, at zero, Complete ends the digs and raises the removal event. StartHarvest sets
 * isHarvesting and currentHarvestingEC together and EndHarvest clears them together, so the two
 * must not be changed apart.
 */
#include "venmora/ingame/harvest/HarvestSystem.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "venmora/common/TransformExtensions.h"
#include "venmora/common/VectorExtensions.h"
#include "venmora/ecs/entity/EntityComponent.h"
#include "venmora/ecs/glue/ColliderHandlers.h"
#include "venmora/ecs/resources/ResourcesData.h"
#include "venmora/ingame/common/CommonBar.h"
#include "venmora/ingame/harvest/HarvestAnimationHandler.h"
#include "venmora/ingame/harvest/HarvestableComponent.h"
#include "venmora/ingame/harvest/HarvesterComponent.h"
#include "venmora/ingame/harvest/HealthBars.h"
#include "venmora/ingame/movement/MoveComponent.h"

namespace Venmora::Ingame {

namespace {

constexpr size_t MaxRangeHits = 8;

// Null while the harvester is idle.
HarvestableComponent* CurrentBlock(const HarvesterComponent& harvester) {
    if (!harvester.isHarvesting || !harvester.currentHarvestingEC) return nullptr;
    return &harvester.currentHarvestingEC->ToEntity().Get<HarvestableComponent>();
}

Vector3 LevelOffset(const HarvesterComponent& harvester, const HarvestableComponent& block) {
    // Height is left out, so the harvester turns without tilting and the range ray runs level.
    return X0Z(block.owner->transform->Position() - harvester.owner->transform->Position());
}

// Without a MoveComponent the answer is no, so such a harvester does not get back on the lists by
// this way.
bool IsUnderWay(const HarvesterComponent& harvester) {
    const auto* move = harvester.owner->GetComponent<MoveComponent>();
    return move && move->currentSpeedNormalized > 0;
}

// A trigger enters only once, so without this a block that was refused or met in mid-swing could never be dug from
// where the harvester stands.
void EnterTouchedBlocks(HarvesterComponent& harvester) {
    for (HarvestableComponent* block : harvester.touchedBlocks) block->currentHarvesters.Add(&harvester);
}

bool IsInRange(const HarvesterComponent& harvester, const HarvestableComponent& block) {
    std::array<RaycastHit, MaxRangeHits> buffer;
    const Ray ray{harvester.owner->transform->Position(), LevelOffset(harvester, block)};
    // Looks for the block's own trigger among the hits in the buffer, so another collider in front
    // of it does not by itself count as out of range.
    return std::ranges::any_of(Physics::RaycastAll(ray, buffer, harvester.outRangeCheckRadius),
                               [&](const RaycastHit& hit) { return block.trigger == hit.collider; });
}

void TurnTowards(const HarvesterComponent& harvester, const HarvestableComponent& block, float deltaTime) {
    Transform& transform = *harvester.owner->transform;
    const Vector3 target = transform.Position() + LevelOffset(harvester, block);
    LookAtAsLerp(transform, target, Resources().rotateSpeedPower * deltaTime);
}

void UpdateAnimator(const HarvesterComponent& harvester) {
    if (!harvester.animator) return;
    harvester.animator->SetBool("Harvesting", harvester.isHarvesting);
    // Sent again with each update, so a buff on the harvest speed shows in a swing that is already
    // going.
    harvester.animator->SetFloat("HarvestSpeed", harvester.harvestSpeed.finalValue());
}

void OnSwingLanded(HarvesterComponent& harvester) {
    // Only noted here; UpdateBlock deals the hit. Two events before that count as one, and an
    // event that comes while idle is dropped.
    if (harvester.isHarvesting) harvester.harvestInFrame = true;
}

} // namespace

void HarvestSystem::SetupEvents() {
    gameEvent->onSpawnedEntity.Subscribe(this, &HarvestSystem::OnSpawnedEntity);
    gameEvent->onRemovedEntity.Subscribe(this, &HarvestSystem::OnRemovedEntity);
    gameEvent->onStartHarvest.Subscribe(this, &HarvestSystem::HarvesterEnter);
    // Provided rather than subscribed, because the caller gets an answer: whether this hit
    // finished the block.
    gameEvent->onForceHarvest.Provide(this, &HarvestSystem::Harvest);
    gameEvent->onForceEndAllHarvest.Subscribe(this, &HarvestSystem::EndAllHarvest);
    gameEvent->fncCheckHarvestable.Provide(this, &HarvestSystem::CanHarvest);
}

void HarvestSystem::OnUpdate(float deltaTime) {
    // Blocks go first. Harvesters on the move then rejoin the lists, ready for the next frame.
    entityManager->Foreach<HarvestableGroup>([&](HarvestableGroup& group) { UpdateBlock(*group.data1, deltaTime); });
    entityManager->Foreach<HarvesterGroup>([&](HarvesterGroup& group) {
        EndIfOutOfRange(*group.data1);
        if (IsUnderWay(*group.data1)) EnterTouchedBlocks(*group.data1);
    });
}

void HarvestSystem::OnLateUpdate(float deltaTime) {
    entityManager->Foreach<HarvestableGroup>([&](HarvestableGroup& group) {
        if (group.data1->healthBar) HealthBars::Follow(*group.data1, deltaTime);
    });
}

void HarvestSystem::OnSpawnedEntity(Entity& entity) {
    if (auto* block = entity.GetComponent<HarvestableComponent>()) {
        block->currentHarvesters.Clear();
        block->triggerEnterHandler->Claim(entity);
        // Both start at the maximum, so no damage seems to have been taken before the first hit.
        block->prevHealth = block->currentHealth = block->data->maxHealth;
    }
    if (auto* harvester = entity.GetComponent<HarvesterComponent>()) WireHarvester(*harvester);
}

void HarvestSystem::OnRemovedEntity(Entity& entity) {
    auto* block = entity.GetComponent<HarvestableComponent>();
    if (!block) return;
    EndAllHarvest(*block);
    HideBar(*block);
    entityManager->Foreach<HarvesterGroup>([&](HarvesterGroup& group) {
        // The gone block must leave the touched list, or it would be entered again later. Whoever
        // touched it is put back on the lists of its other blocks, so a harvester standing between
        // two can go on to the second without moving.
        if (group.data1->touchedBlocks.Remove(block)) EnterTouchedBlocks(*group.data1);
    });
}

void HarvestSystem::WireHarvester(HarvesterComponent& harvester) {
    // An owner that is already set means the handler was wired before; subscribing again would be
    // a second subscription for the same swing.
    if (harvester.animationHandler && !harvester.animationHandler->harvester) {
        harvester.animationHandler->harvester = &harvester;
        harvester.animationHandler->callback.Subscribe(this, OnSwingLanded);
    }
    // The others need no triggers: their digs come in through onStartHarvest.
    if (!harvester.directlyHarvestable) return;
    if (harvester.triggerEnterHandler->Claim(*harvester.owner))
        harvester.triggerEnterHandler->onTriggerEnter.Subscribe(this, &HarvestSystem::OnContactEnter);
    if (harvester.triggerExitHandler->Claim(*harvester.owner))
        harvester.triggerExitHandler->onTriggerExit.Subscribe(this, &HarvestSystem::OnContactExit);
}

void HarvestSystem::OnContactEnter(Entity& entity, Collider& other) {
    auto& harvester = entity.Get<HarvesterComponent>();
    auto* block = ComponentBehind<HarvestableComponent>(other);
    // Noted even in mid-swing, when the block is not entered, so that EnterTouchedBlocks can find
    // it later.
    harvester.touchedBlocks.Add(block);
    if (block && !harvester.isHarvesting) HarvesterEnter(harvester, *block);
}

void HarvestSystem::OnContactExit(Entity& entity, Collider& other) {
    auto& harvester = entity.Get<HarvesterComponent>();
    auto* block = ComponentBehind<HarvestableComponent>(other);
    harvester.touchedBlocks.Remove(block);
    if (block && block->currentHarvesters.Remove(&harvester)) EndHarvest(harvester, *block);
}

void HarvestSystem::HarvesterEnter(HarvesterComponent& harvester, HarvestableComponent& block) {
    block.currentHarvesters.Add(&harvester);
    // A directlyHarvestable harvester is only listed here and begins in UpdateBlock once it stands
    // still. The others begin at once.
    if (!harvester.directlyHarvestable) StartHarvest(harvester, block);
}

bool HarvestSystem::CanHarvest(HarvesterComponent& harvester, HarvestableComponent& block) {
    return block.currentHealth > 0 && block.data->CanHarvest(*this, harvester, block);
}

void HarvestSystem::StartHarvest(HarvesterComponent& harvester, HarvestableComponent& block) {
    // One dig at a time: a busy harvester stays on this block's list but does not start here.
    if (block.currentHealth <= 0 || harvester.currentHarvestingEC) return;
    if (!CanHarvest(harvester, block)) {
        // Taken off the list, so a refused harvester is not checked again every frame. Moving
        // while it touches the block puts it back.
        block.currentHarvesters.Remove(&harvester);
        return;
    }
    // Set before the callbacks, so that they already see the harvester at work.
    harvester.isHarvesting = true;
    harvester.currentHarvestingEC = block.owner->gameObject->RequireComponent<EntityComponent>();
    block.data->OnStartedHarvest(*this, harvester, block);
    HealthBars::Show(*canvas1, block);
    gameEvent->cbStartedHarvest(block, harvester);
}

void HarvestSystem::EndHarvest(HarvesterComponent& harvester, HarvestableComponent& block) {
    // Ending an idle harvester does nothing, so the callbacks below come once for a dig even if
    // several paths end it.
    if (!CurrentBlock(harvester)) return;
    harvester.currentHarvestingEC = nullptr;
    harvester.isHarvesting = false;
    // A swing that has landed but not been dealt must not strike the next block.
    harvester.harvestInFrame = false;
    // Needed here because the harvester may now be on no list, and UpdateBlock would then not tell
    // its animator to stop.
    UpdateAnimator(harvester);
    block.data->OnEndHarvest(*this, harvester, block);
    gameEvent->cbEndedHarvest(block, harvester);
}

void HarvestSystem::EndAllHarvest(HarvestableComponent& block) {
    // Runs backwards because each step takes an entry out of the list.
    block.currentHarvesters.InverseForeach([&](HarvesterComponent& harvester) {
        block.currentHarvesters.Remove(&harvester);
        EndHarvest(harvester, block);
    });
}

void HarvestSystem::UpdateBlock(HarvestableComponent& block, float deltaTime) {
    // By index, since whoever hears of a hit may change the list.
    for (int i = 0; i < block.currentHarvesters.Count(); ++i) {
        HarvesterComponent& harvester = *block.currentHarvesters.Items()[i];
        // A start or an end may have changed the list, so the rest of it waits for the next frame.
        if (StartOrEndByMovement(harvester, block)) return;
        UpdateAnimator(harvester);
        // Someone who touches two blocks is on both lists, but faces and hits only the one being dug.
        if (CurrentBlock(harvester) != &block) continue;
        TurnTowards(harvester, block, deltaTime);
        // The exchange uses up the swing, so it hits once. A true result means the block is
        // finished and its list must not be walked further.
        if (std::exchange(harvester.harvestInFrame, false) && Harvest(harvester, block)) return;
    }
}

bool HarvestSystem::StartOrEndByMovement(HarvesterComponent& harvester, HarvestableComponent& block) {
    const auto* move = harvester.owner->GetComponent<MoveComponent>();
    if (!harvester.directlyHarvestable || !move) return false;
    const bool standsStill = move->currentSpeedNormalized <= 0;
    // Equal means nothing to do: it stands and digs, or it moves and is idle. Only standing idle
    // or moving in mid-dig calls for a change.
    if (standsStill == harvester.isHarvesting) return false;
    if (standsStill)
        StartHarvest(harvester, block);
    else
        EndHarvest(harvester, block);
    return true;
}

void HarvestSystem::EndIfOutOfRange(HarvesterComponent& harvester) {
    // A harvester that is not directlyHarvestable is not held to the range.
    if (!harvester.directlyHarvestable) return;
    HarvestableComponent* block = CurrentBlock(harvester);
    if (block && !IsInRange(harvester, *block)) EndHarvest(harvester, *block);
}

bool HarvestSystem::Harvest(HarvesterComponent& harvester, HarvestableComponent& block) {
    // A forced hit may come for a block that has gone since it was picked, which must not pay out again.
    if (!block.owner->isAlive) return false;
    gameEvent->cbPreHarvesting(block, harvester);
    // Kept so that callbacks can tell what the hit really took: with 5 health and a power of 8 the
    // health goes from 5 to 0, so 5 was taken, not 8.
    block.prevHealth = block.currentHealth;
    block.currentHealth = std::max(block.currentHealth - harvester.harvestPower.finalValue(), 0.0f);
    // The trailing fill stays behind to show the loss.
    if (block.healthBar) block.healthBar->SetValue(block.currentHealth, block.data->maxHealth, true);
    block.data->OnHarvesting(*this, harvester, block);
    gameEvent->cbPostHarvesting(block, harvester);
    if (block.currentHealth > 0) return false;
    Complete(harvester, block);
    return true;
}

void HarvestSystem::Complete(HarvesterComponent& harvester, HarvestableComponent& block) {
    block.data->OnCompletedHarvest(*this, harvester, block);
    // Copied first, because EndAllHarvest empties the list and the listeners still need to know
    // who took part.
    const std::vector<HarvesterComponent*> harvesters = block.currentHarvesters.Items();
    EndAllHarvest(block);
    HideBar(block);
    gameEvent->cbCompletedHarvest(block, harvesters);
    // Raised last, so the listeners above get the block before its removal. The event also reaches
    // OnRemovedEntity, which clears the block from the touched lists.
    gameEvent->onRemovedEntity(*block.owner);
}

void HarvestSystem::HideBar(HarvestableComponent& block) {
    // Release is a routine, so it is handed over to be run rather than finished within this call.
    if (block.healthBar) gameEvent->onTweenActivate(HealthBars::Release(*canvas1, block));
}

} // namespace Venmora::Ingame
