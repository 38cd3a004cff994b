#pragma once

// The bubbles that say what a present holds.

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "venmora/ecs/hub/Forward.h"

namespace Engine {
class Button;
class Picture;
} // namespace Engine

namespace Borvale {

class ARandomItemClaimView : public Component {
public:
    // Only the first call counts.
    void Initialize(std::function<void()> onClickedClaimButton);
    virtual void ShowUI(const RandomItem& randomItem);
    // It stays active until its animation is over.
    virtual void HideUI();
    virtual void InitializeOther() {}
    virtual void UpdateUI(const RandomItem& randomItem) = 0;

    Ref<Animator> animator;
    Ref<Button> claimButton;

    REFLECT(ARandomItemClaimView, Component, animator, claimButton)

private:
    bool isInitialized = false;
};

// For an amount of a currency or of an item.
class RandomItemClaimView_Item : public ARandomItemClaimView {
public:
    void UpdateUI(const RandomItem& randomItem) override;

    Ref<Picture> iconImage;
    Ref<Text> amountText;

    REFLECT(RandomItemClaimView_Item, ARandomItemClaimView, iconImage, amountText)
};

class RandomItemClaimView_InstantUpgrade : public ARandomItemClaimView {
public:
    void UpdateUI(const RandomItem& randomItem) override;

    Ref<Picture> iconImage;
    Ref<Text> upgradeAbilityDescText;
    Ref<Text> amountText;

    REFLECT(RandomItemClaimView_InstantUpgrade, ARandomItemClaimView, iconImage, upgradeAbilityDescText, amountText)
};

} // namespace Borvale
