/*
 * Runs two endless coroutines, one that turns a transform and one that moves another up and down
 * along a curve. Passing the old handles on a restart keeps one of each running.
 */
#include "borvale/random_items/RandomItemAnimator.h"

#include "engine/base/Time.h"
#include "engine/scene/Transform.h"
#include "venmora/common/CoroutineUtility.h"

namespace Borvale {

void RandomItemAnimator::PlayRotationAndFloatingAnimation() {
    rotation = CoroutineUtility::RestartCoroutine(*this, Rotate(), rotation);
    floating = CoroutineUtility::RestartCoroutine(*this, Float(), floating);
}

void RandomItemAnimator::Awake() {
    initialFloatingPosY = targetFloating->LocalPosition().y;
}

Routine RandomItemAnimator::Rotate() const {
    while (true) {
        const Quaternion turn = AngleAxis(static_cast<float>(rotateSpeed) * Time::DeltaTime(), Axis::Up);
        // Normalizing stops rounding errors from building up over many small turns.
        targetRotation->SetLocalRotation(glm::normalize(targetRotation->LocalRotation() * turn));
        co_await NextFrame();
    }
}

Routine RandomItemAnimator::Float() const {
    for (float time = 0;; time += Time::DeltaTime()) {
        Vector3 position = targetFloating->LocalPosition();
        // Measured from the height taken in Awake, so rounds don't add up: one second into a
        // four-second round reads the curve at 0.25.
        position.y = initialFloatingPosY + floatingHeight * floatingCurve.Evaluate(time / floatingDuration);
        targetFloating->SetLocalPosition(position);
        if (time > floatingDuration) time = 0;
        co_await NextFrame();
    }
}

} // namespace Borvale
