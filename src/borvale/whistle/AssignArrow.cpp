/*
 * Scales an arrow in, bobs it along a curve, and on request shrinks it and destroys its object.
 */
#include "borvale/whistle/AssignArrow.h"

#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

namespace Borvale {

void AssignArrow::HideAndDestroyUI() {
    // exchange returns the old flag, so just the first call gets past this line.
    if (std::exchange(isDestroying, true)) return;
    // A growth still under way would otherwise write the same scale as the shrinking.
    StopAllRoutines();
    StartRoutine(HideAndDestroy());
}

void AssignArrow::OnEnable() {
    curveTime = 0;
    StartRoutine(Scale(0, 1));
}

void AssignArrow::Update() {
    arrow->SetAnchoredPosition({arrow->AnchoredPosition().x, curve.Evaluate(curveTime)});
    curveTime += Time::DeltaTime();
    if (curveTime > 1) curveTime = 0;
}

Routine AssignArrow::Scale(float from, float to) {
    float time = 0;
    while (time < SHOW_DURATION) {
        transform->SetLocalScale(Vector3(Lerp(from, to, glm::smoothstep(0.0f, SHOW_DURATION, time))));
        co_await NextFrame();
        time += Time::DeltaTime();
    }
    // The loop's last step falls short of the full duration, so the exact end scale is set here.
    // HideAndDestroy relies on this routine ending before it destroys the object.
    transform->SetLocalScale(Vector3(to));
}

Routine AssignArrow::HideAndDestroy() {
    co_await Scale(1, 0);
    gameObject->Destroy();
}

} // namespace Borvale
