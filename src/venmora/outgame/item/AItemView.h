#pragma once

#include "engine/scene/Component.h"
#include "venmora/common/Namespaces.h"

namespace Engine {
class Picture;
class Text;
} // namespace Engine

namespace Venmora::OutGame::Item {

// Shows an item by its icon.
class AItemView : public Component {
public:
    Ref<Picture> icon;

    REFLECT(AItemView, Component, icon)

protected:
    AItemView() = default;
};

} // namespace Venmora::OutGame::Item
