/*
 * Runs the panel that sells explosives, leaving prices, purchases and sounds to the hooks given to
 * SetupUI. isShowing changes at once, while the object stays active until its "hide" animation has
 * ended and OnHidden is called.
 */
#include "borvale/explosives/AddExplosivePanel.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "venmora/common/Panels.h"

namespace Borvale {

void AddExplosivePanel::SetupUI(int explosivePrice, Hooks panelHooks) {
    priceText->SetText(std::to_string(explosivePrice));
    hooks = std::move(panelHooks);
}

void AddExplosivePanel::ShowUI() {
    // A second call while the panel is showing does nothing, not even a sound.
    if (std::exchange(isShowing, true)) return;
    gameObject->SetActive(true);
    PlaySE();
}

void AddExplosivePanel::HideUI() {
    if (!std::exchange(isShowing, false)) return;
    PlaySE();
    animator->Play("hide");
}

void AddExplosivePanel::UpdateAddButtonsInteractable(bool isInteractable) const {
    addButton->SetInteractable(isInteractable);
    rewardButton->SetInteractable(isInteractable);
}

void AddExplosivePanel::Awake() {
    animator = gameObject->RequireComponent<Animator>();
    // Looks the hook up when the panel has hidden, so hooks that SetupUI sets after Awake still
    // count.
    const auto onHidden = [this] {
        if (hooks.OnHidden) hooks.OnHidden();
    };
    DeactivateWhenHidden(*animator, *gameObject, onHidden, "hide");
    addButton->onClick.Subscribe(this, &AddExplosivePanel::OnAddClicked);
    rewardButton->onClick.Subscribe(this, &AddExplosivePanel::OnRewardClicked);
    closeButton->onClick.Subscribe(this, &AddExplosivePanel::HideUI);
}

void AddExplosivePanel::OnAddClicked() const {
    // Asked again at the click; without this hook nothing can be bought.
    if (!hooks.GetCanBuyExplosive || !hooks.GetCanBuyExplosive()) return;
    Wobble();
    if (hooks.OnClickAddButton) hooks.OnClickAddButton();
    PlaySE();
}

void AddExplosivePanel::OnRewardClicked() const {
    Wobble();
    PlaySE();
}

// Not on its way out: it would never get there, and could not be closed again.
void AddExplosivePanel::Wobble() const {
    if (isShowing) animator->Play("hot");
}

void AddExplosivePanel::PlaySE() const {
    if (hooks.OnPlaySE) hooks.OnPlaySE();
}

} // namespace Borvale
