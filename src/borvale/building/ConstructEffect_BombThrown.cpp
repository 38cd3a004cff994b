/*
 * Plays a thrown bomb as the build effect of a building. The routine puts a fresh bomb in the
 * player's hand, waits for the animation to let go of it, sends it off on a ballistic arc and,
 * after a wait taken from the flight time, swaps it for an explosion at the building. WindUp and
 * the animation share one flag, which the receiver's callback sets.
 */
#include "borvale/building/ConstructEffect_BombThrown.h"

#include "borvale/data/components/ToolUserComponent.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/base/Waits.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "venmora/common/GameObjectExtensions.h"
#include "venmora/common/PhysicsUtility.h"
#include "venmora/common/VectorExtensions.h"
#include "venmora/ecs/presets/TweenSystem.h"
#include "venmora/ecs/system/SpawnAt.h"
#include "venmora/ingame/human/PlayerGroup.h"

namespace Borvale {
namespace {

constexpr float ThrowFade = 0.5f; // of the throw's length
constexpr float ThrowAngle = 45;
constexpr float MaxThrowLength = 1000;
constexpr float SpinImpulse = 100;

// Ends when the player lets go.
Routine WindUp(Entity& player, Vector3 target) {
    using Reciever = ConstructEffect_BombThrown::ThrowAnimationReciever;
    auto* reciever = player.gameObject->GetComponent<Reciever>();
    if (!reciever) reciever = &player.gameObject->AddComponent<Reciever>();
    // WindUp is no coroutine: it returns the wait at once, so its locals are gone when the throw
    // comes. The callback and the wait each hold a share of the flag instead.
    const auto isThrown = std::make_shared<bool>(false);
    reciever->onThrown = [isThrown] { *isThrown = true; };

    player.Get<HumanComponent>().animator->CrossFade(ConstructEffect_BombThrown::ANIMHASH_THROWIN, ThrowFade);
    player.transform->LookAt({target.x, player.transform->Position().y, target.z});
    return WaitUntil([isThrown] { return *isThrown; });
}

// Gives the time of flight.
float Launch(const BigBombView& bomb, const Vector3& target) {
    // The bomb must leave the hand first, or it would go on moving with the player, and it must
    // stop being kinematic before impulse and velocity can drive it.
    bomb.transform->SetParent(nullptr);
    Rigidbody& body = *bomb.rb;
    const auto arc = PhysicsUtility::BallisticSim(body.transform->Position(), target, ThrowAngle, MaxThrowLength);
    body.isKinematic = false;
    body.AddTorqueImpulse(Vector3Extensions::GetRandomizeVector() * SpinImpulse);
    body.velocity = arc.throwVector;
    return arc.arrivalTime;
}

} // namespace

Routine ConstructEffect_BombThrown::ConstructEffectIE(AGameSystem& calledSystem, BuildingComponent& building) {
    calledSystem.gameEvent->cbUsedBigBomb();
    Entity& player = *calledSystem.entityManager->RequireFirst<PlayerGroup>().entity;
    const Ref<BigBombView> bomb = Instantiate(bombViewPrefab);
    co_await NextFrame();

    const Vector3 target = building.owner->transform->Position();
    PutInHand(*bomb, player);
    co_await WindUp(player, target);
    co_await TweenSystem::WaitTime(Launch(*bomb, target) / 2);

    bomb->gameObject->Destroy();
    SpawnAt(calledSystem, explosionEffectPrefab, target);
}

void ConstructEffect_BombThrown::PutInHand(const BigBombView& bomb, const Entity& player) const {
    bomb.transform->SetLocalScale(Vector3(1));
    bomb.transform->SetParent(&*player.Get<ToolUserComponent>().rightHandRoot);
    bomb.transform->SetLocalPosition(viewSpawnLocalPos);
    // Launch leaves this collider off, so it can neither push the player nor stop the bomb on its
    // way.
    bomb.gameObject->RequireComponent<Collider>().SetEnabled(false);
    Reactivate(*bomb.particleRoot->gameObject);
}

} // namespace Borvale
