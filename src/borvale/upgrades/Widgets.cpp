/*
 * Runs two per-frame effects, a steady spin on unscaled time and a colour blend that follows a
 * slider.
 */
#include "borvale/upgrades/Widgets.h"

#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Slider.h"

namespace Borvale {

void RadialShineAnimator::Update() {
    const Quaternion turn = AngleAxis(rotateSpeed * Time::UnscaledDeltaTime(), Axis::Forward);
    // Normalizing keeps rounding errors from building up over many small turns.
    transform->SetLocalRotation(glm::normalize(transform->LocalRotation() * turn));
}

void SlidingColorChanger::Awake() {
    slider = gameObject->RequireComponent<Slider>();
}

void SlidingColorChanger::Update() {
    // A slider value of 0 gives color0, and 1 gives color1.
    for (const TargetData& target : targets) target.image->color = Lerp(target.color0, target.color1, slider->Value());
}

} // namespace Borvale
