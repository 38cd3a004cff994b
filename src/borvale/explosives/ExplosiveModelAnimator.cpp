/*
 * Drives an explosive's scale and emission colour, frame by frame, through a pop and then a blink.
 * Both phases go through Show, and both start from the scale and colour that Awake reads off the
 * renderer.
 */
#include "borvale/explosives/ExplosiveModelAnimator.h"

#include "engine/base/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Transform.h"

namespace Borvale {

void ExplosiveModelAnimator::Awake() {
    initialColor = mr->OwnMaterial().properties.GetColor(EMISSION_COLOR);
    initialScale = mr->transform->LocalScale().x;
}

Routine ExplosiveModelAnimator::Blink(float duration) {
    for (float time = 0; time < initialScaleCurveDuration; time += Time::DeltaTime()) {
        Show(initialScale * initialScaleCurve.Evaluate(time / initialScaleCurveDuration), 0);
        co_await NextFrame();
    }
    // The pop is part of the duration: 2 seconds with a pop of 0.2 leaves 1.8 for blinking. If
    // nothing is left, the second loop is skipped.
    const float blinkDuration = duration - initialScaleCurveDuration;
    for (float time = 0; time < blinkDuration; time += Time::DeltaTime()) {
        const float progress = time / blinkDuration;
        // The increment is added to the initial scale, whereas the pop curve multiplies it.
        Show(initialScale + scaleIncrementCurve.Evaluate(progress), blinkColorCurve.Evaluate(progress));
        co_await NextFrame();
    }
}

void ExplosiveModelAnimator::Show(float scale, float flash) const {
    mr->transform->SetLocalScale(Vector3(scale));
    mr->OwnMaterial().properties.Set(EMISSION_COLOR, Lerp(initialColor, blinkColor, flash).WithAlpha(1));
}

} // namespace Borvale
