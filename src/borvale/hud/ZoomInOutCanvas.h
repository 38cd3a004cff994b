#pragma once

#include "engine/ui/Text.h"
#include "venmora/ecs/system/AGameCanvas.h"

namespace Engine {
class Button;
}

namespace Borvale {

// The zoom button.
class ZoomInOutCanvas : public AGameCanvas {
public:
    // The sign tells what the next press does.
    void SetZoomed(bool isZoomed) const { currentZoomText->SetText(isZoomed ? "+" : "-"); }

    Ref<Button> zoomInOutButton;
    Ref<Text> currentZoomText;

    REFLECT(ZoomInOutCanvas, AGameCanvas, zoomInOutButton, currentZoomText)
};

} // namespace Borvale
