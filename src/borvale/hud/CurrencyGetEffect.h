#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "venmora/ecs/hub/Forward.h"

namespace Engine {
class Picture;
}

namespace Borvale {

// An icon on its way to the HUD.
class CurrencyGetEffect : public Component {
public:
    Ref<RectTransform> root; // what is moved and scaled
    Ref<Animator> animator;
    Ref<Picture> image;
    Ref<Text> numText;

    REFLECT(CurrencyGetEffect, Component, root, animator, image, numText)
};

} // namespace Borvale
