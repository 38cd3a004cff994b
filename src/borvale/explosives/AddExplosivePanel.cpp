#include "borvale/explosives/AddExplosivePanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Borvale {

void AddExplosivePanel::SetupUI(int explosivePrice, Hooks panelHooks) {
    priceText->SetText(std::to_string(explosivePrice));
    hooks = std::move(panelHooks);
}

void AddExplosivePanel::ShowUI() {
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

void AddExplosivePanel::OnAnimationCompleted(AnimatorName state) {
    if (state != "hide") return;
    gameObject->SetActive(false);
    if (hooks.OnHidden) hooks.OnHidden();
}

void AddExplosivePanel::Awake() {
    animator = gameObject->RequireComponent<Animator>();
    addButton->onClick.Subscribe(this, &AddExplosivePanel::OnAddClicked);
    rewardButton->onClick.Subscribe(this, &AddExplosivePanel::OnRewardClicked);
    closeButton->onClick.Subscribe(this, &AddExplosivePanel::HideUI);
}

void AddExplosivePanel::OnAddClicked() const {
    if (!hooks.GetCanBuyExplosive || !hooks.GetCanBuyExplosive()) return;
    animator->Play("hot");
    if (hooks.OnClickAddButton) hooks.OnClickAddButton();
    PlaySE();
}

void AddExplosivePanel::OnRewardClicked() const {
    animator->Play("hot");
    PlaySE();
}

void AddExplosivePanel::PlaySE() const {
    if (hooks.OnPlaySE) hooks.OnPlaySE();
}

} // namespace Borvale
