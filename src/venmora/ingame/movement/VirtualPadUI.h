#pragma once

#include "venmora/ecs/hub/Forward.h"
#include "venmora/ecs/system/AGameCanvas.h"

namespace Venmora::Ingame {

// The stick that appears under the finger.
class VirtualPadUI : public AGameCanvas {
public:
    Ref<GameObject> virtualPadRoot; // the whole stick
    Ref<GameObject> backGroundObject;
    Ref<RectTransform> padObject; // the knob
    float radius = 100;           // how far the knob may go, in units of the canvas, so that it scales with the stick

    REFLECT(VirtualPadUI, AGameCanvas, virtualPadRoot, backGroundObject, padObject, radius)
};

} // namespace Venmora::Ingame
