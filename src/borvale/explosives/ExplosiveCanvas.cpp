/*
 * Joins the explosive button to the panel that sells more. A press with none left opens the panel
 * and blocks the button; when the panel reports that it is hidden, the button is refreshed from
 * the current count. Both read that count through the same hook.
 */
#include "borvale/explosives/ExplosiveCanvas.h"

#include "borvale/explosives/ExplosiveButton.h"

namespace Borvale {

void ExplosiveCanvas::SetupUI(int explosivePrice, std::function<void()> onExplosiveButtonClicked,
                              std::function<void()> onAddExplosivePanelShown, AddExplosivePanel::Hooks panelHooks) {
    OnAddExplosivePanelShown = std::move(onAddExplosivePanelShown);
    // The count hook is copied here, so this has to come before panelHooks is moved into the
    // panel.
    explosiveButton->SetupUI(
        std::move(onExplosiveButtonClicked), [this] { ShowAddExplosivePanel(); }, panelHooks.GetExplosiveCount);
    // Wraps the caller's hook instead of replacing it: the caller's runs first, then the button is
    // refreshed.
    panelHooks.OnHidden = [this, onHidden = panelHooks.OnHidden] {
        if (onHidden) onHidden();
        UpdateExplosiveButton();
    };
    addExplosivePanel->SetupUI(explosivePrice, std::move(panelHooks));
}

void ExplosiveCanvas::ShowUI() const {
    gameObject->SetActive(true);
    explosiveButton->UpdateUI();
}

void ExplosiveCanvas::ShowExplosiveButton(bool hadGotExplosive) const {
    if (hadGotExplosive)
        explosiveButton->ShowUI();
    else
        explosiveButton->HideUI();
}

void ExplosiveCanvas::UpdateExplosiveButton() const {
    explosiveButton->UpdateUI();
    // Has to follow UpdateUI, whose SetMode makes the button pressable again even with the panel
    // open.
    explosiveButton->SetInteractable(!addExplosivePanel->gameObject->IsActiveSelf());
}

void ExplosiveCanvas::DisableExplosiveButton() const {
    explosiveButton->DisableUI();
}

void ExplosiveCanvas::ZeroExplosiveButton() const {
    explosiveButton->ZeroExplosiveUI();
}

void ExplosiveCanvas::ShowAddExplosivePanel() const {
    if (OnAddExplosivePanelShown) OnAddExplosivePanelShown();
    addExplosivePanel->ShowUI();
    explosiveButton->SetInteractable(false);
}

void ExplosiveCanvas::UpdateAddExplosiveButtonsInteractable(bool isInteractable) const {
    addExplosivePanel->UpdateAddButtonsInteractable(isInteractable);
}

} // namespace Borvale
