#pragma once

#include "engine/scene/Component.h"
#include "venmora/ecs/hub/Forward.h"

namespace Engine {
class CanvasGroup;
}

namespace Venmora::ECS {

// The cover that hides a scene while it loads, with a progress bar and a line of text.
class FadeLayer : public Component {
public:
    // Covers the screen at once.
    void ForceOverlay();
    // Both run on scaled time, and must be run by someone else: the layer is inactive while it is not seen.
    // FadeOut brings the cover in, FadeIn takes it away.
    Routine FadeOut(float period);
    Routine FadeIn(float period);

    Ref<CanvasGroup> canvasGroup;
    Ref<Slider> slider;
    Ref<Text> progressExplainText;

    REFLECT(FadeLayer, Component, canvasGroup, slider, progressExplainText)
};

} // namespace Venmora::ECS
