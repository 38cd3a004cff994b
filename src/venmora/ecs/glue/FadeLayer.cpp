/*
 * Runs both fades through one routine that moves the cover's alpha from its present value to 1 or
 * 0, a step each frame, and keeps the object active meanwhile.
 */
#include "venmora/ecs/glue/FadeLayer.h"

#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace Venmora::ECS {

namespace {

Routine Fade(Ref<FadeLayer> layer, float targetAlpha, float period) {
    layer->gameObject->SetActive(true);
    const float startAlpha = layer->canvasGroup->alpha;
    float elapsed = 0;
    while (elapsed <= period) {
        elapsed += Time::DeltaTime();
        // A period of 0 would divide by zero, so it goes straight to the target.
        layer->canvasGroup->alpha = Lerp(startAlpha, targetAlpha, period > 0 ? elapsed / period : 1);
        co_await NextFrame();
    }
    layer->canvasGroup->alpha = targetAlpha;
    layer->gameObject->SetActive(targetAlpha > 0);
}

} // namespace

void FadeLayer::ForceOverlay() {
    gameObject->SetActive(true);
    canvasGroup->alpha = 1;
}

Routine FadeLayer::FadeOut(float period) {
    return Fade(this, 1, period);
}

Routine FadeLayer::FadeIn(float period) {
    return Fade(this, 0, period);
}

} // namespace Venmora::ECS
