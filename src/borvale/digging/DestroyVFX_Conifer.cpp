/*
 * Plays the fall of a tree as a routine that waits on physics. Initialize starts Fall, which
 * pushes the body and waits for hasFallen, and CheckFall sets that from the collision callbacks.
 * Only then does the entity's lifetime begin to count, and it drives the shrinking. When the
 * entity is removed, Reset restores pose, size and effect for the next use.
 */
#include "borvale/digging/DestroyVFX_Conifer.h"

#include "borvale/data/World.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/base/Time.h"
#include "engine/physics/Rigidbody.h"
#include "venmora/common/VectorExtensions.h"
#include "venmora/ecs/glue/ColliderHandlers.h"
#include "venmora/ecs/presets/LifeTimeComponent.h"
#include "venmora/ecs/system/AGameSystem.h"

namespace Borvale {

namespace {

constexpr float Push = 3;
constexpr float TimeOut = 5;
constexpr float FallenAngle = 80;
constexpr float SteepestGround = 0.75f; // the upward part of its normal

float AngleBetween(const Quaternion& first, const Quaternion& second) {
    // abs, because a quaternion and its negative are the same rotation; min, because rounding can
    // push the dot product above 1, where acos gives NaN.
    return glm::degrees(2 * std::acos(std::min(std::abs(glm::dot(first, second)), 1.0f)));
}

} // namespace

void DestroyVFX_Conifer::Initialize(AGameSystem& calledSystem, Entity& entity) {
    thisEntity = &entity;
    entity.Get<LifeTimeComponent>().enable = false;
    if (collisionStayHandler->Claim(entity)) {
        // Taken before the first push, since Reset puts the body back to it.
        initPosRot = {rb->transform->LocalPosition(), rb->transform->LocalRotation()};
        collisionStayHandler->onCollisionStay.Subscribe(this, &DestroyVFX_Conifer::CheckFall);
        calledSystem.gameEvent->onRemovedEntity.Subscribe(this, [this](const Entity& removed) {
            if (&removed == thisEntity) Reset();
        });
    }
    StartRoutine(Fall(calledSystem));
}

Routine DestroyVFX_Conifer::Fall(Ref<AGameSystem> system) {
    hasFallen = false;
    rb->AddImpulse(Vector3Extensions::GetRandomizeVectorXZ() * Push - Axis::Up);
    // After 5 unscaled seconds, a tree that something props up counts as down too.
    for (float seconds = 0; !hasFallen && seconds <= TimeOut; seconds += Time::UnscaledDeltaTime())
        co_await NextFrame();

    system->gameEvent->onPlaySoundBV(fallDownSound);
    fallDownVFX->gameObject->SetActive(true);
    auto& life = thisEntity->Get<LifeTimeComponent>();
    life.enable = true;
    while (true) {
        // Gone at half the lifetime: with a lifetime of 4, the scale is 0.5 at 1 and 0 from 2 on.
        model->SetLocalScale(Vector3(1 - Clamp01(2 * life.timeCount / life.lifetime)));
        co_await NextFrame();
    }
}

void DestroyVFX_Conifer::CheckFall(Entity&, const Collision& collision) {
    if (collision.collider.gameObject->layer == Layers::Dead) return;
    // A normal of 0.75 is a slope of about 41 degrees; a steeper first contact is ignored.
    if (collision.contacts.empty() || collision.contacts.front().normal.y < SteepestGround) return;
    if (AngleBetween(rb->transform->Rotation(), Euler({0, 1, 0})) >= FallenAngle) hasFallen = true;
}

void DestroyVFX_Conifer::Reset() {
    fallDownVFX->gameObject->SetActive(false);
    model->SetLocalScale(Vector3(1));
    rb->transform->SetLocalPosition(initPosRot.first);
    rb->transform->SetLocalRotation(initPosRot.second);
}

} // namespace Borvale
