#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "venmora/ecs/hub/Forward.h"

namespace Engine {
class Button;
} // namespace Engine

namespace Borvale {

// The panel that sells explosives for tokens. Its object carries an Animator, and is inactive while it is closed.
class AddExplosivePanel : public Component {
public:
    // Any may be left empty.
    struct Hooks {
        std::function<bool()> GetCanBuyExplosive = {};
        std::function<int()> GetExplosiveCount = {};
        std::function<void()> OnClickAddButton = {};
        std::function<void(std::function<void()>)> OnClickRewardButton = {}; // there is no reward to ask for yet
        std::function<void()> OnPlaySE = {};
        std::function<void()> OnHidden = {};
    };

    void SetupUI(int explosivePrice, Hooks panelHooks);
    void ShowUI();
    // It stays active until its animation is over.
    void HideUI();
    void UpdateAddButtonsInteractable(bool isInteractable) const;

    Ref<Button> addButton;
    Ref<Button> rewardButton;
    Ref<Text> priceText;
    Ref<Button> closeButton;

    bool isShowing = false;

    REFLECT(AddExplosivePanel, Component, addButton, rewardButton, priceText, closeButton)

private:
    void Awake() override;
    void OnAddClicked() const;
    void OnRewardClicked() const;
    void Wobble() const;
    void PlaySE() const;

    Ref<Animator> animator;
    Hooks hooks;
};

} // namespace Borvale
