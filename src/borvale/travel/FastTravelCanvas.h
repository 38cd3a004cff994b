#pragma once

#include "venmora/ecs/hub/Forward.h"
#include "venmora/ecs/system/AGameCanvas.h"

namespace Engine {
class Picture;
} // namespace Engine

namespace Borvale {

// The ring that fills while the player waits at a sleigh, and the picture that covers the trip.
class FastTravelCanvas : public AGameCanvas {
public:
    Ref<RectTransform> chargeIconRoot;
    Ref<Picture> chargeFillImage;
    Ref<GameObject> loadingViewRoot;
    Ref<Slider> loadingSlider;
    Ref<Animator> loadingViewAnimator;

    REFLECT(FastTravelCanvas, AGameCanvas, chargeIconRoot, chargeFillImage, loadingViewRoot, loadingSlider,
            loadingViewAnimator)
};

} // namespace Borvale
