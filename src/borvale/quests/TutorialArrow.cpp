/*
 * Keeps the arrow turned towards its target and stretched to it in LateUpdate, and fades it
 * through the alpha of its own material. Both fades share one handle, so starting one replaces the
 * other.
 */
#include "borvale/quests/TutorialArrow.h"

#include "engine/base/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "venmora/common/CoroutineUtility.h"
#include "venmora/common/VectorExtensions.h"

namespace Borvale {

void TutorialArrow::StartAiming(Transform& newTarget) {
    gameObject->SetActive(true);
    target = newTarget;
    corVisible = CoroutineUtility::RestartCoroutine(*this, FadeIn(), corVisible);
}

void TutorialArrow::StopAiming() {
    target = nullptr;
    // An object that is already inactive has nothing to fade and starts no routine.
    if (gameObject->IsActiveInHierarchy())
        corVisible = CoroutineUtility::RestartCoroutine(*this, FadeOut(), corVisible);
}

void TutorialArrow::Awake() {
    // Has to be read before StopAiming starts a fade, which overwrites this alpha.
    initialColorAlpha = mr->OwnMaterial().properties.GetColor(COLOR).a;
    StopAiming();
}

void TutorialArrow::LateUpdate() {
    if (!target) return;
    const Vector3 way = target->Position() - transform->Position();
    const Vector3 scale = transform->LocalScale();
    transform->SetRotation(LookRotation(X0Z(way)));
    transform->SetLocalScale({scale.x, scale.y, glm::length(way)});
}

Routine TutorialArrow::FadeIn() const {
    float seconds = 0;
    while (seconds < TRANSITION_DURATION) {
        ShowFade(seconds);
        seconds += Time::DeltaTime();
        co_await NextFrame();
    }
}

Routine TutorialArrow::FadeOut() const {
    // Counts down from the full duration, so ShowFade serves both directions with the same
    // formula.
    float seconds = TRANSITION_DURATION;
    while (seconds > 0) {
        ShowFade(seconds);
        seconds -= Time::DeltaTime();
        co_await NextFrame();
    }
    gameObject->SetActive(false);
}

void TutorialArrow::ShowFade(float seconds) const {
    PropertyBlock& properties = mr->OwnMaterial().properties;
    // Worked out from the initial alpha and not the current one, so that repeated fades do not add
    // up. With an initial 0.8, 0.25 of 0.5 seconds gives 0.4.
    properties.Set(COLOR, properties.GetColor(COLOR).WithAlpha(initialColorAlpha * seconds / TRANSITION_DURATION));
}

} // namespace Borvale
