#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "venmora/ecs/hub/Forward.h"

namespace Engine {
class Picture;
} // namespace Engine

namespace Borvale {

// Of an amount that the player cannot pay.
constexpr Color CannotPayColor{1, 0.25f, 0.2f};

// One row of a price, on a billboard or an upgrade card.
class RequireCurrencyView : public Component {
public:
    // The row is hidden unless that is above 0.
    void ShowAmount(int amount) const;
    void ShowCanPay(bool canPay) const;

    Asset<CurrencyModel> targetModel;
    Ref<Picture> icon;
    Ref<Text> text;
    Ref<GameObject> checkIcon; // shown when the player has enough

    REFLECT(RequireCurrencyView, Component, targetModel, icon, text, checkIcon)
};

} // namespace Borvale
