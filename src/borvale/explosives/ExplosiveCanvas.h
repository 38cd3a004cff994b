#pragma once

#include "borvale/explosives/AddExplosivePanel.h"
#include "engine/scene/GameObject.h"
#include "venmora/ecs/system/AGameCanvas.h"

namespace Borvale {

class ExplosiveButton;

// The explosive button, and the panel that it opens when there is nothing left to place.
class ExplosiveCanvas : public AGameCanvas {
public:
    void SetupUI(int explosivePrice, std::function<void()> onExplosiveButtonClicked,
                 std::function<void()> onAddExplosivePanelShown, AddExplosivePanel::Hooks panelHooks);
    void ShowUI() const;
    void HideUI() const { gameObject->SetActive(false); }

    void ShowExplosiveButton(bool hadGotExplosive) const;
    // The button takes no press while the panel is up.
    void UpdateExplosiveButton() const;
    void DisableExplosiveButton() const;
    void ZeroExplosiveButton() const;

    void ShowAddExplosivePanel() const;
    void HideAddExplosivePanel() const { addExplosivePanel->HideUI(); }
    void UpdateAddExplosiveButtonsInteractable(bool isInteractable) const;

    Ref<ExplosiveButton> explosiveButton;
    Ref<AddExplosivePanel> addExplosivePanel;

    REFLECT(ExplosiveCanvas, AGameCanvas, explosiveButton, addExplosivePanel)

private:
    std::function<void()> OnAddExplosivePanelShown;
};

} // namespace Borvale
