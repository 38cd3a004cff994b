#pragma once

#include "engine/base/AnimationCurve.h"
#include "engine/base/Color.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "venmora/common/Namespaces.h"

namespace Engine {
class MeshRenderer;
} // namespace Engine

namespace Borvale {

// Shows an explosive's countdown: it pops up, then flashes and swells until the blast.
class ExplosiveModelAnimator : public Component {
public:
    static constexpr std::string_view EMISSION_COLOR = "_EmissionColor";

    void PlayBlinkingAnimation(float duration) { StartRoutine(Blink(duration)); }

    Ref<MeshRenderer> mr;
    AnimationCurve initialScaleCurve; // of the pop, as a factor
    float initialScaleCurveDuration = 0.2f;
    Color blinkColor;
    // Both run from 0 to 1 over what is left of the countdown.
    AnimationCurve blinkColorCurve;
    AnimationCurve scaleIncrementCurve;

    REFLECT(ExplosiveModelAnimator, Component, mr, initialScaleCurve, initialScaleCurveDuration, blinkColor,
            blinkColorCurve, scaleIncrementCurve)

private:
    void Awake() override;
    Routine Blink(float duration);
    void Show(float scale, float flash) const;

    Color initialColor;
    float initialScale = 1;
};

} // namespace Borvale
