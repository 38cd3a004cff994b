/*
 * Keeps the main camera behind the entity it is bound to, and runs the focus and shake sequences
 * that take it over. SetCamera binds an entity by filling its followCamera, and OnUpdate looks for
 * that mark. Focus and Shake are coroutines handed to onTweenActivate; while one runs, its flag
 * makes Follow return early, so that the two do not fight over the camera. Once the flags are
 * clear, the next update puts the camera back in place.
 */
#include "venmora/ingame/camera/CameraSystem.h"

#include "engine/render/Camera.h"
#include "venmora/common/VectorExtensions.h"
#include "venmora/ecs/presets/TweenSystem.h"
#include "venmora/ecs/resources/ResourcesData.h"
#include "venmora/ingame/camera/CameraFollowerComponent.h"
#include "venmora/ingame/human/PlayerGroup.h"
#include "venmora/ingame/movement/MoveSystem.h"

namespace Venmora::Ingame {

namespace {

constexpr float ShakePush = 5; // along the view

// Depth is not tested.
bool IsAngleOfView(const Vector3& position) {
    const Vector3 point = Camera::Main().WorldToViewportPoint(position);
    return point.x >= 0 && point.x <= 1 && point.y >= 0 && point.y <= 1;
}

Vector3 ShakeNoise(float progress, float time) {
    const float strength = Resources().shakeStrength * Ease().OutInBack.Evaluate(progress);
    // Each component first serves as a random place to sample the noise, and is then overwritten
    // with the offset for its axis.
    Vector3 noise = Vector3Extensions::GetRandomizeVector();
    for (int axis = 0; axis < 3; ++axis) {
        // Stretches the noise to both sides of zero: 0.75 becomes 0.5, and 0.25 becomes -0.5.
        const float wave = 2 * PerlinNoise(noise[axis] + Resources().shakeSpeed * progress, 0) - 1;
        const float offset = (1 - progress / time) * strength * wave;
        // If the curve makes strength negative, the bounds swap. std::clamp is undefined in that
        // case, whereas this expression still gives a value.
        noise[axis] = offset < -strength ? -strength : std::min(offset, strength);
    }
    return noise;
}

} // namespace

void CameraSystem::SetupEvents() {
    gameEvent->onSetCamera.Subscribe(this, &CameraSystem::SetCamera);
    gameEvent->onFocusCamera.Subscribe(this, &CameraSystem::FocusCamera);
    gameEvent->onStartShakeCamera.Subscribe(this, &CameraSystem::StartCameraShake);
    gameEvent->onChangeCameraDistance.Subscribe(this, [this](float distance) { cameraDistance = distance; });
    gameEvent->onIsAngleOfView.Provide(this, IsAngleOfView);
    gameEvent->getFocusing.Provide(this, [this] { return isFocus; });
    gameStat->CameraDistance.Provide(this, [this] { return cameraDistance; });
    // currentOffset needs this transform and the distance, so both must be set before the first
    // Follow.
    camerasT = Camera::Main().transform;
    cameraDistance = Resources().cameraDistanceBase;
}

void CameraSystem::OnUpdate(float) {
    entityManager->Foreach<CameraFollowerGroup>([&](CameraFollowerGroup& group) {
        if (group.data1->followCamera) Follow(*group.entity);
    });
}

Vector3 CameraSystem::currentOffset() const {
    return -camerasT->Forward() * cameraDistance;
}

void CameraSystem::SetCamera(CameraFollowerComponent* follower, Camera& camera) {
    // Clearing every follower first leaves at most one bound, and makes a null follower mean that
    // the camera is released.
    entityManager->Foreach<CameraFollowerGroup>([](CameraFollowerGroup& group) {
        group.data1->followCamera = nullptr;
        group.data1->followCameraTransform = nullptr;
    });
    if (!follower) return;
    follower->followCamera = camera;
    follower->followCameraTransform = camera.transform;
    Follow(*follower->owner);
}

void CameraSystem::Follow(const Entity& entity) {
    if (isEffect || isFocus) return;
    // The rotation must come before the position, because currentOffset reads the camera's forward
    // direction. Looking along +z at a distance of 10, the camera ends up at the entity's position
    // plus (0, 0, -10).
    camerasT->SetRotation(Resources().cameraRotationBase);
    camerasT->SetPosition(entity.transform->Position() + currentOffset());
}

void CameraSystem::FocusCamera(CameraFollowerComponent*, GameObject& target, Routine enumeratorOnFocus,
                               std::function<void()> callback) {
    // Without a tween runner the request is dropped, and neither the routine nor the callback
    // runs.
    if (!gameEvent->onTweenActivate) return;
    gameEvent->onTweenActivate(Focus(target.transform, std::move(enumeratorOnFocus), std::move(callback)));
}

// Takes its arguments by value, because the coroutine goes on after the caller has returned and
// its frame must own them.
Routine CameraSystem::Focus(Ref<Transform> target, Routine enumeratorOnFocus, std::function<void()> callback) {
    isFocus = true;
    gameEvent->onChangePlayable(false);
    const Ref<Transform> camera = Camera::Main().transform;
    entityManager->Foreach<PlayerGroup>([](PlayerGroup& player) { StopMoving(*player.data4); });

    co_await Glide(camera, target, FOCUSTIME_FROMPLAYER_TOTARGET);
    co_await enumeratorOnFocus;
    // The player is looked up after the wait, and Glide reads its position at each step, so the
    // camera arrives where the player is by then.
    co_await Glide(camera, entityManager->RequireFirst<PlayerGroup>().entity->transform, FOCUSTIME_RETURNPLAYER);

    gameEvent->onChangePlayable(true);
    // Cleared before the callback, so that the callback finds the focus over and can ask for
    // another.
    isFocus = false;
    if (callback) callback();
}

Routine CameraSystem::Glide(Ref<Transform> camera, Ref<Transform> target, float seconds) const {
    // Captures by value, since Glide is a plain function whose parameters are gone when the tween
    // runs.
    return TweenSystem::Tween(seconds, [this, camera, target, start = camera->Position()](float progress) {
        camera->SetPosition(Lerp(start, target->Position() + currentOffset(), Ease().easeInOut.Evaluate(progress)));
    });
}

void CameraSystem::StartCameraShake(float time) {
    // Shake divides by time, so zero must not get through. The flag is set only when there is a
    // runner, as otherwise nothing would clear it and following would stop.
    if (time <= 0 || !gameEvent->onTweenActivate) return;
    isEffect = true;
    gameEvent->onTweenActivate(Shake(Camera::Main().transform, time));
}

Routine CameraSystem::Shake(Ref<Transform> camera, float time) {
    const Ref<Transform> target = entityManager->RequireFirst<CameraFollowerGroup>().entity->transform;
    co_await TweenSystem::Tween(time, [&](float progress) {
        const Vector3 push = camera->Forward() * Ease().bouncingCurve.Evaluate(progress / time) * ShakePush;
        // Built from the target's position at each step, so the offsets do not add up over the
        // shake.
        camera->SetPosition(target->Position() + currentOffset() + ShakeNoise(progress, time) + push);
    });
    isEffect = false;
}

} // namespace Venmora::Ingame
