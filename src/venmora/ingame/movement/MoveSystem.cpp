/*
 * Turns each walker's wanted direction into velocity and facing, once an update. The direction is
 * set elsewhere and stays until it is changed, so a walker goes on until someone clears it or
 * calls StopMoving.
 */
#include "venmora/ingame/movement/MoveSystem.h"

#include "engine/physics/Rigidbody.h"
#include "venmora/common/TransformExtensions.h"
#include "venmora/ecs/resources/ResourcesData.h"
#include "venmora/ingame/movement/MoveComponent.h"

namespace Venmora::Ingame {

namespace {

void Move(MoveGroup& group, float deltaTime) {
    MoveComponent& move = *group.data1;
    if (!move.enable) return;
    // Returns before the turn below, so a body at rest keeps its facing.
    if (SqrLength(move.direction) <= 0) return StopMoving(move);

    float& speedFactor = move.currentSpeedNormalized;
    // With a power of 2 and updates of 0.1 seconds, a start from rest runs at 0.2, 0.4, then 0.6
    // of full speed.
    speedFactor = speedFactor >= 1 ? 1 : speedFactor + Resources().moveSpeedAccelerationPower * deltaTime;
    if (move.rigidbody) move.rigidbody->velocity = move.direction * move.moveSpeed.finalValue() * speedFactor;
    if (move.fixLocation) return;
    Transform& transform = *group.entity->transform;
    LookAtAsLerp(transform, transform.Position() + move.direction, Resources().rotateSpeedPower * deltaTime);
}

} // namespace

// A walker steered by its navigation agent has no rigid body of its own.
void StopMoving(MoveComponent& move) {
    move.direction = {};
    move.currentSpeedNormalized = 0;
    if (move.rigidbody) move.rigidbody->velocity = {};
}

void MoveSystem::OnUpdate(float deltaTime) {
    entityManager->Foreach<MoveGroup>(Move, deltaTime);
}

} // namespace Venmora::Ingame
