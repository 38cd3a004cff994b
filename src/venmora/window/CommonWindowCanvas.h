#pragma once

#include "engine/scene/Component.h"
#include "venmora/common/Namespaces.h"

namespace Engine {
class Picture;
class RectTransform;
} // namespace Engine

namespace Venmora::Window {

// The canvas that all modal windows share.
class CommonWindowCanvas : public Component {
public:
    Ref<Picture> grayoutImage;         // covers the screen behind them
    Ref<RectTransform> safeAreaParent; // they are made under it

    REFLECT(CommonWindowCanvas, Component, grayoutImage, safeAreaParent)
};

} // namespace Venmora::Window
