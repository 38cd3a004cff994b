#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "venmora/ecs/hub/Forward.h"

namespace Engine {
class Button;
class Picture;
} // namespace Engine

namespace Borvale {

struct CollectionUIData;

// The card of one collection item: its picture, its level and its way to the next.
class CollectionItemButton : public Component {
public:
    // Without a function it is only for show.
    void ShowUI(const CollectionUIData& data, std::function<void()> onClicked) const;

    Ref<Picture> icon;
    Ref<Text> levelText;
    Ref<Text> countText;
    Ref<Picture> countFillBar;
    Ref<Button> button;

    REFLECT(CollectionItemButton, Component, icon, levelText, countText, countFillBar, button)
};

} // namespace Borvale
