/*
 * Narrows the camera's view, lets the fall play out, then widens the view again while the player
 * wakes.
 */
#include "borvale/movies/GameStartMovie.h"

#include "engine/animation/Animator.h"
#include "engine/base/Waits.h"
#include "engine/render/Camera.h"
#include "venmora/ecs/entity/Entity.h"
#include "venmora/ingame/human/HumanComponent.h"

namespace Borvale {

Routine GameStartMovie::PlayIE(Entity& playerEntity, std::function<void()> onUpdate) const {
    constexpr float WakingTime = 3.5f;
    Animator& animator = *playerEntity.Get<HumanComponent>().animator;
    Camera& camera = Camera::Main();
    // Keeps the camera's own value, which the tween returns to.
    const float usualFOV = std::exchange(camera.fieldOfView, startFOV);

    animator.Play("FallingDown");
    for (int i = 0; i < 2; ++i) {
        co_await NextFrame();
        if (onUpdate) onUpdate();
    }
    co_await WaitSeconds(1);

    animator.Play("WakeUp");
    co_await TweenOnCoroutine([&](float t) { camera.fieldOfView = Lerp(startFOV, usualFOV, cameraCurve.Evaluate(t)); },
                              WakingTime);
    // The last tween step need not land exactly on the usual view, as it depends on the curve and
    // may pass 1.
    camera.fieldOfView = usualFOV;
}

} // namespace Borvale
