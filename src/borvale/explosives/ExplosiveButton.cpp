/*
 * Turns the number of explosives left into a button mode, and lets that mode decide what a press
 * does. UpdateUI asks the callback from SetupUI for the count and settles on Enabled or Zero;
 * SetMode then passes the mode to the animator and the Button. OnClick reads the stored mode to
 * choose between using an explosive and the callback for an empty stock.
 */
#include "borvale/explosives/ExplosiveButton.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Borvale {

void ExplosiveButton::SetupUI(std::function<void()> onClicked, std::function<void()> onClickedWhenZero,
                              std::function<int()> getExplosiveCount) {
    OnClicked = std::move(onClicked);
    OnClickedWhenZero = std::move(onClickedWhenZero);
    GetExplosiveCount = std::move(getExplosiveCount);
}

void ExplosiveButton::UpdateUI() {
    if (!GetExplosiveCount) return;
    const int count = GetExplosiveCount();
    countText->SetText(std::to_string(count));
    // A count of 3 gives Enabled and activates the object. A count of 0 gives Zero but leaves an
    // inactive object inactive.
    if (count > 0)
        ShowUI();
    else
        ZeroExplosiveUI();
}

void ExplosiveButton::ShowUI() {
    gameObject->SetActive(true);
    SetMode(ButtonMode::Enabled);
}

void ExplosiveButton::HideUI() const {
    gameObject->SetActive(false);
    SetInteractable(false);
}

void ExplosiveButton::SetInteractable(bool isInteractable) const {
    gameObject->RequireComponent<Button>().SetInteractable(isInteractable);
}

void ExplosiveButton::Awake() {
    gameObject->RequireComponent<Button>().onClick.Subscribe(this, &ExplosiveButton::OnClick);
}

void ExplosiveButton::OnClick() {
    if (buttonMode == ButtonMode::Zero) {
        animator().Play("click_zero");
        if (OnClickedWhenZero) OnClickedWhenZero();
    } else if (buttonMode == ButtonMode::Enabled) {
        animator().Play("click_explode");
        if (OnClicked) OnClicked();
        // The callback may have used up the last explosive, so the count is read again.
        UpdateUI();
    }
}

void ExplosiveButton::SetMode(ButtonMode mode) {
    buttonMode = mode;
    animator().SetInteger("int_mode", static_cast<int>(mode));
    // Zero stays pressable, or OnClickedWhenZero could not be reached.
    SetInteractable(mode != ButtonMode::Disabled);
}

Animator& ExplosiveButton::animator() const {
    return gameObject->RequireComponent<Animator>();
}

} // namespace Borvale
