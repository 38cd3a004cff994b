#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "venmora/ecs/hub/Forward.h"

namespace Engine {
class Picture;
}

namespace Borvale {

// A marker near the player that tells which way something lies, and how far.
class LocateView : public Component {
public:
    Ref<RectTransform> arrowRoot; // lies level; unturned, it points along the world's +z
    Ref<Animator> animator;       // has the bool "Show"
    Ref<Picture> icon;
    Ref<Picture> bgImage;
    Ref<Text> distanceText;

    REFLECT(LocateView, Component, arrowRoot, animator, icon, bgImage, distanceText)
};

} // namespace Borvale
