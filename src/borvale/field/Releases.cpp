/*
 * Frees what is sealed in a block, in three ways. A field item leaps out and a minion plays its
 * release and joins the player; both are separate entities that take the sealed object's place
 * through Replace. A screw is itself the sealed object, so it is only held still and then let go.
 * Each has a step for when the sealed object spawns and one for when its block breaks, and a field
 * item can also be restored from a save without the leap.
 */
#include "borvale/field/Releases.h"

#include "borvale/data/components/FieldItemComponent.h"
#include "borvale/field/FieldItemView.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "venmora/ecs/entity/EntityComponent.h"
#include "venmora/ecs/presets/TweenSystem.h"
#include "venmora/ecs/resources/ResourcesData.h"
#include "venmora/ingame/follow/FollowerComponent.h"
#include "venmora/ingame/human/PlayerGroup.h"

namespace Borvale {

namespace {

constexpr float LeapTime = 1;
constexpr float LeapHeight = 3;
// A world height, at which the leap ends wherever it began.
constexpr float HoverHeight = 2;
constexpr float RestoredHeight = 1.5f; // above the sealed object
constexpr float ReleaseFade = 0.2f;

// Puts what was held into the world, in place of the object that held it.
void Replace(GameEvent& gameEvent, Entity& sealed, Entity& freed) {
    // Detached first, so that the freed entity does not go along with the object that held it.
    // Announcing the spawn lets FieldItemCollectSystem tie up a pick-up's trigger, or remove it if
    // its id is already collected.
    freed.transform->SetParent(nullptr);
    gameEvent.onSpawnedEntity(freed);
    gameEvent.onRemovedEntity(sealed);
}

// The two go together: while stuck, the pick-up neither moves by physics nor can be collected.
void SetStuck(const Entity& pickUp, bool isStuck) {
    pickUp.gameObject->RequireComponent<Rigidbody>().isKinematic = isStuck;
    pickUp.Get<FieldItemComponent>().trigger->SetEnabled(!isStuck);
}

void StartView(const Entity& pickUp) {
    if (const auto& view = pickUp.Get<FieldItemComponent>().viewRoot) view->OnSpawnedEntity();
}

} // namespace

void RSE_FieldItem::OnSpawnedEntity(AGameSystem&, SealedInBlockTargetComponent& target) {
    std::string& id = fieldItemEC->ToEntity().Get<FieldItemComponent>().id;
    // An id of its own is kept; otherwise it takes the target's. It has to be there before Replace
    // announces the item, as collecting is recorded by id.
    if (id.empty()) id = target.id;
}

void RSE_FieldItem::OnBrokenSealingBlock(AGameSystem& calledSystem, SealedInBlockTargetComponent& target) {
    calledSystem.gameEvent->onTweenActivate(Leap(*calledSystem.gameEvent, *target.owner));
}

void RSE_FieldItem::OnLoadedSaveData(AGameSystem& calledSystem, SealedInBlockTargetComponent& target,
                                     const BorvaleSaveData::SealedInBlockTargetData& saveData) {
    // An item that was not yet released stays sealed.
    if (!saveData.collected) return;
    Entity& item = Reveal();
    // The height is relative to the parent, so it has to be set before Replace detaches the item.
    item.transform->SetLocalPosition(Axis::Up * RestoredHeight);
    item.transform->SetLocalRotation({});
    Replace(*calledSystem.gameEvent, *target.owner, item);
}

Routine RSE_FieldItem::Leap(GameEvent& gameEvent, Entity& sealed) const {
    Entity& item = Reveal();
    Transform& transform = *item.transform;
    const Vector3 start = transform.Position();
    const Vector3 end(start.x, HoverHeight, start.z);
    const Quaternion startRot = transform.LocalRotation();

    // Off in the air, so that a player who is already waiting below counts as entering when it lands.
    Collider& trigger = *item.Get<FieldItemComponent>().trigger;
    trigger.SetEnabled(false);
    co_await TweenSystem::Tween(LeapTime, [&](float progress) {
        // The arc is added to a straight path from start to end. From height 0, halfway along with
        // the curve at 1, the path gives 1 and the lift 3, so the item is at 4.
        const float lift = LeapHeight * Clamp01(appearAnimationYCurve.Evaluate(progress));
        transform.SetPosition(Lerp(start, end, progress) + Axis::Up * lift);
        transform.SetLocalRotation(Slerp(startRot, {}, Ease().easeOut.Evaluate(progress)));
    });
    trigger.SetEnabled(true);
    // Only after the landing, so the sealed entity stays in the world for the whole leap.
    Replace(gameEvent, sealed, item);
}

Entity& RSE_FieldItem::Reveal() const {
    Entity& item = fieldItemEC->ToEntity();
    item.gameObject->SetActive(true);
    StartView(item);
    return item;
}

void RSE_Minion::OnSpawnedEntity(AGameSystem&, SealedInBlockTargetComponent&) {
    sealedMinionEC->ToEntity().Get<HumanComponent>().animator->Play("SealedInIce");
}

void RSE_Minion::OnBrokenSealingBlock(AGameSystem& calledSystem, SealedInBlockTargetComponent& target) {
    const Entity& minion = sealedMinionEC->ToEntity();
    // Physics takes hold of the minion again at once, though it counts as spawned only when Join
    // runs.
    minion.Get<MoveComponent>().rigidbody->isKinematic = false;
    minion.Get<HumanComponent>().animator->CrossFade("ReleasedInIce", ReleaseFade);
    minion.transform->SetParent(nullptr);

    GameEvent& gameEvent = *calledSystem.gameEvent;
    gameEvent.onTweenActivate(TweenSystem::Delay(cheerTime, [&] { Cheer(gameEvent); }));
    // Both delays start when the block breaks, so cheerTime is not added to the release time.
    gameEvent.onTweenActivate(TweenSystem::Delay(RELEASE_ANIMATION_TIME, [&] { Join(calledSystem, *target.owner); }));
}

void RSE_Minion::Cheer(const GameEvent& gameEvent) const {
    if (cheerEffect) cheerEffect->Play();
    if (cheerSound) gameEvent.onPlaySoundBV(cheerSound);
}

void RSE_Minion::Join(const AGameSystem& calledSystem, Entity& sealed) const {
    Entity& minion = sealedMinionEC->ToEntity();
    // The minion is announced as spawned before it is told to follow the player.
    Replace(*calledSystem.gameEvent, sealed, minion);
    LeaderComponent& leader = *calledSystem.entityManager->RequireFirst<PlayerGroup>().data5;
    calledSystem.gameEvent->onStartFollow(leader, minion.Get<FollowerComponent>());
}

void RSE_Screw::OnSpawnedEntity(AGameSystem& calledSystem, SealedInBlockTargetComponent& target) {
    // Unlike the field item, the screw always takes the target's id. FieldItemCollectSystem reads
    // it from the component when the screw is collected.
    target.owner->Get<FieldItemComponent>().id = target.id;
    // A screw collected earlier is removed instead of being sealed again.
    if (calledSystem.gameEvent->fncCheckFieldItemCollected(target.id))
        calledSystem.gameEvent->onRemovedEntity(*target.owner);
    else
        SetStuck(*target.owner, true);
}

void RSE_Screw::OnBrokenSealingBlock(AGameSystem&, SealedInBlockTargetComponent& target) {
    // No Replace here: the entity is already in the world, and needs only to be detached and
    // released.
    target.owner->transform->SetParent(nullptr);
    SetStuck(*target.owner, false);
    StartView(*target.owner);
}

} // namespace Borvale
