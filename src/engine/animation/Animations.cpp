/*
 * Advances animation once per frame: animators first, each on scaled or unscaled time, then
 * timelines and particle systems on scaled time. PoseNewcomers later gives a step of zero seconds
 * to animators that were enabled after the update began.
 */
#include "engine/animation/Animations.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/animation/PlayableDirector.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"

namespace Engine {

void Animations::Update() {
    // Animators queued before this point are stepped below if still enabled.
    newcomers.clear();
    const float scaled = Time::DeltaTime();
    const float unscaled = Time::UnscaledDeltaTime();
    animators.ForEach(
        [&](Animator& animator) { Guarded([&] { animator.Step(animator.useUnscaledTime ? unscaled : scaled); }); });
    directors.ForEach([&](PlayableDirector& director) { Guarded([&] { director.Step(scaled); }); });
    particleSystems.ForEach([&](ParticleSystem& system) { Guarded([&] { system.Step(scaled); }); });
}

void Animations::PoseNewcomers() {
    // A pose may enable further animators.
    for (size_t i = 0; i < newcomers.size(); ++i)
        if (Animator* animator = newcomers[i].Get(); animator && animator->IsRunning())
            Guarded([&] { animator->Step(0); });
}

} // namespace Engine
