/*
 * Plays the ending as a chain of routines, some awaited and some left to run beside the others.
 * The built airplane is swapped for the movie's own, then the player boards while the propeller
 * spins up, and take-off waits until both are done. Boarding reports back through
 * isOkPlayerSitting. The camera moves run alongside and are not waited for.
 */
#include "borvale/movies/GameClearMovie.h"

#include "borvale/data/World.h"
#include "borvale/data/components/BuildingComponent.h"
#include "borvale/movies/MovieProps.h"
#include "engine/animation/Animator.h"
#include "engine/base/Time.h"
#include "engine/base/Waits.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "venmora/ingame/human/HumanComponent.h"
#include "venmora/ingame/movement/MoveComponent.h"

namespace Borvale {

namespace {

void FaceLevel(Transform& figure, const Transform& target) {
    // Aims at the target's place but at the figure's own height, so the figure turns without
    // tilting.
    Vector3 point = target.Position();
    point.y = figure.Position().y;
    figure.LookAt(point);
}

} // namespace

Routine GameClearMovie::PlayIE(StateOnGameClear state) {
    constexpr float PropellerSpeed = 10;
    co_await SwapAirPlane(*state.airPlane);
    // Not awaited, so that the propeller starts during the walk. The routine takes the state by
    // value and keeps its own copy.
    StartRoutine(PlayerGetOn(state));
    co_await TweenOnCoroutine([&](float t) { airPlane->animator->SetFloat("RotateSpeed", PropellerSpeed * t); }, 1);
    // Boarding usually outlasts the one-second spin-up; without this wait the airplane would leave
    // before the player is seated.
    co_await WaitUntil([this] { return isOkPlayerSitting; });
    co_await TakeOff(*state.playerEntity);
    co_await WaitSeconds(1);
}

Routine GameClearMovie::SwapAirPlane(BuildingComponent& built) {
    Transform& plane = *airPlane->transform;
    plane.gameObject->SetActive(false);
    plane.SetPosition(built.rendererRoot->Position());
    plane.SetRotation(built.rendererRoot->Rotation());
    // Has to come before the first camera move, whose end pose goes along with this root.
    cameraMoveOffsetRoot->SetPosition(plane.Position());
    // Both entries must be there, this one and the one for take-off: at() throws if the list is
    // shorter.
    StartRoutine(CameraMove(cameraMoveDefinitions.at(0)));
    co_await TweenOnCoroutine(
        [&](float t) { built.owner->transform->SetLocalScale(Vector3(Clamp01(popUp1Curve.Evaluate(t)))); }, 1);

    built.rendererRoot->gameObject->SetActive(false);
    built.owner->gameObject->SetActive(false);
    // Zero before it is shown, so it does not flash up at full size.
    plane.SetLocalScale({});
    plane.gameObject->SetActive(true);
    // The curve runs backwards: a value of 1 gives scale 0, 0.75 gives 0.5 and 0.5 gives 1.
    co_await TweenOnCoroutine([&](float t) { plane.SetLocalScale(Vector3(Lerp(2.0f, 0.0f, popUp2Curve.Evaluate(t)))); },
                              1);
}

Routine GameClearMovie::PlayerGetOn(StateOnGameClear state) {
    constexpr float HopHeight = 2;
    Transform& player = *state.playerEntity->transform;
    Animator& animator = *state.playerEntity->Get<HumanComponent>().animator;
    auto& move = state.playerEntity->Get<MoveComponent>();
    const Transform& foot = *airPlane->playerGetonStartPos;
    const Transform& ledge = *airPlane->playerAnimation1EndPos;
    const Transform& seat = *airPlane->playerSittingPos;

    Vector3 from = player.Position();
    FaceLevel(player, foot);
    animator.SetFloat("CurrentMoveSpeed", 1);
    // Keeps physics from moving the body while the tweens below set its position.
    move.rigidbody->isKinematic = true;
    // Walks at the player's own speed: 6 units at speed 3 take 2 seconds.
    co_await TweenOnCoroutine([&](float t) { player.SetPosition(Lerp(from, foot.Position(), t)); },
                              glm::distance(from, foot.Position()) / move.moveSpeed.finalValue());

    from = player.Position();
    FaceLevel(player, seat);
    animator.SetFloat("CurrentMoveSpeed", 0);
    animator.CrossFade("BracedHandToCrouch", 0.25f);
    co_await TweenOnCoroutine(
        [&](float t) { player.SetPosition(Lerp(from, ledge.Position(), playerAnimation1Curve.Evaluate(t))); }, 1.25f);

    from = player.Position();
    const auto hop = [&](float t) {
        // The lift raises the end point, so the position curve scales it too: half way, with a
        // full lift of 2, the player is 1 above the straight line. The lift curve must end at 0
        // for the player to land on the seat.
        const Vector3 lift = Axis::Up * HopHeight * Clamp01(playerAnimation2_AdditionCurve.Evaluate(t));
        player.SetPosition(Lerp(from, seat.Position() + lift, playerAnimation2Curve.Evaluate(t)));
    };
    co_await TweenOnCoroutine(hop, 1);

    co_await TweenOnCoroutine(
        [&](float t) {
            player.SetRotation(Lerp(player.Rotation(), seat.Rotation(), playerAnimation2Curve.Evaluate(t)));
        },
        2);
    isOkPlayerSitting = true;
}

Routine GameClearMovie::TakeOff(Entity& player) {
    constexpr float FlightTime = 7.5f;
    constexpr float Thrust = 35; // for each sixtieth of a second
    const Quaternion climb = Euler({-45, 0, 0});
    Transform& plane = *airPlane->transform;

    // As a child of the seat the player is carried along by the flight.
    player.transform->SetParent(airPlane->playerSittingPos.Get());
    StartRoutine(LeaveWorldLayer(player));
    // A kinematic body would not respond to the velocity changes below.
    airPlane->rb->isKinematic = false;
    StartRoutine(CameraMove(cameraMoveDefinitions.at(1)));
    const auto fly = [&](float t) {
        plane.SetRotation(Lerp(Quaternion(), climb, t));
        // Scaled by frame time so that the frame rate hardly matters: at t = 0.5 a frame adds 17.5
        // at 60 frames a second, and 35 at 30, where there are half as many.
        airPlane->rb->AddVelocityChange(plane.Forward() * Thrust * t * Time::DeltaTime() * 60.0f);
    };
    co_await TweenOnCoroutine(fly, FlightTime);
}

// Runs beside the flight and switches layers 2.5 seconds into it. The player's object must carry a
// MovieProp_Player.
Routine GameClearMovie::LeaveWorldLayer(Entity& player) const {
    co_await WaitSeconds(2.5f);
    for (const auto* renderers :
         {&airPlane->renderers, &player.gameObject->RequireComponent<MovieProp_Player>().renderers})
        for (const Ref<Renderer>& renderer : *renderers) renderer->gameObject->layer = Layers::UI;
}

// The start pose is taken once, but the end pose is read every frame. A duration of 0 leaves the
// camera where it is. Two moves at once would both write the camera, so the first should be over
// by take-off.
Routine GameClearMovie::CameraMove(CameraMoveDefinition definition) {
    Transform& camera = *Camera::Main().transform;
    const Vector3 startPosition = camera.Position();
    const Quaternion startRotation = camera.Rotation();
    const auto move = [&](float t) {
        const float way = definition.curve.Evaluate(t);
        camera.SetPosition(Lerp(startPosition, definition.moveEndPos->Position(), way));
        camera.SetRotation(Lerp(startRotation, definition.moveEndPos->Rotation(), way));
    };
    co_await TweenOnCoroutine(move, definition.duration);
}

} // namespace Borvale
