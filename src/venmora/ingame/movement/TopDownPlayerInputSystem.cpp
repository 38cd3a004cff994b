/*
 * Turns one-finger drags into a direction over the ground for the entities of MovePlayerGroup. A
 * touch's start is remembered as the origin, later positions are measured from it, and the end or
 * cancelling of the touch sets a zero direction.
 */
#include "venmora/ingame/movement/TopDownPlayerInputSystem.h"

#include "engine/render/Camera.h"
#include "venmora/common/VectorExtensions.h"
#include "venmora/core/touch/TouchUtility.h"
#include "venmora/ingame/movement/PlayerInputCompoennt.h"

namespace Venmora::Ingame {

TopDownPlayerInputSystem::TopDownPlayerInputSystem(TouchUtility& touchUtility) {
    TouchUtilityModel& touch = *touchUtility.model;
    touch.onOneTouchBegin.Subscribe(this, &TopDownPlayerInputSystem::MoveInputStart);
    // A resting finger is handled like a moving one, so the direction keeps up with a camera that
    // turns.
    touch.onOneTouchStayed.Subscribe(this, &TopDownPlayerInputSystem::MoveInput);
    touch.onOneTouchMove.Subscribe(this, &TopDownPlayerInputSystem::MoveInput);
    touch.onOneTouchEnded.Subscribe(this, &TopDownPlayerInputSystem::MoveInputEnd);
    touch.onOneTouchCanceled.Subscribe(this, &TopDownPlayerInputSystem::MoveInputEnd);
}

void TopDownPlayerInputSystem::MoveInput(Vector3 position) {
    if (!gameStat->playable) return;
    const Vector3 drag = Normalized(position - touchPos);
    const Transform& camera = *Camera::Main().transform;
    // Flattening the forward axis and normalizing it again makes an upward drag count as much as a
    // sideways one, however steeply the camera looks down.
    SetDirection(Normalized(X0Z(camera.Forward())) * drag.y + camera.Right() * drag.x);
}

void TopDownPlayerInputSystem::SetDirection(const Vector3& direction) {
    if (!gameStat->playable) return;
    entityManager->Foreach<MovePlayerGroup>([&](MovePlayerGroup& group) { group.data2->direction = direction; });
}

} // namespace Venmora::Ingame
