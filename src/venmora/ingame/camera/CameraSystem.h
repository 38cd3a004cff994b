#pragma once

#include "venmora/ecs/system/AGameSystem.h"

namespace Venmora::Ingame {

// Holds the main camera rigidly behind the entity that it is bound to, at the authored rotation, and takes it away for
// a while to focus on something else or to shake.
class CameraSystem : public AGameSystem, public IUpdateSystem {
public:
    static constexpr float FOCUSTIME_FROMPLAYER_TOTARGET = 0.5f;
    static constexpr float FOCUSTIME_RETURNPLAYER = 0.5f;

    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

private:
    // From what the camera looks at to the camera.
    Vector3 currentOffset() const;
    void SetCamera(CameraFollowerComponent* follower, Camera& camera);
    void Follow(const Entity& entity);

    void FocusCamera(CameraFollowerComponent*, GameObject& target, Routine enumeratorOnFocus,
                     std::function<void()> callback);
    Routine Focus(Ref<Transform> target, Routine enumeratorOnFocus, std::function<void()> callback);
    // Tracks a target that moves, and a change of distance.
    Routine Glide(Ref<Transform> camera, Ref<Transform> target, float seconds) const;

    void StartCameraShake(float time);
    Routine Shake(Ref<Transform> camera, float time);

    // Either suspends following.
    bool isEffect = false;
    bool isFocus = false;
    Ref<Transform> camerasT;
    float cameraDistance = 0;
};

} // namespace Venmora::Ingame
