#pragma once

#include "venmora/ecs/hub/Forward.h"
#include "venmora/ecs/system/AGameCanvas.h"

namespace Engine {
class CanvasGroup;
} // namespace Engine

namespace Borvale {

// The frost that creeps in from the edges of the screen.
class FreezeVignateCanvas : public AGameCanvas {
public:
    Ref<CanvasGroup> canvasGroup;
    Ref<RectTransform> rootRectTransform;

    REFLECT(FreezeVignateCanvas, AGameCanvas, canvasGroup, rootRectTransform)
};

} // namespace Borvale
