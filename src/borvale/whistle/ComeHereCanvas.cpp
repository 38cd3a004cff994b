/*
 * Shows or hides the whistle button and passes its presses on, through the event that SetupUI
 * subscribes to.
 */
#include "borvale/whistle/ComeHereCanvas.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace Borvale {

void ComeHereCanvas::SetupUI(bool show, std::function<void()> onClickComeHereButton) {
    show ? ShowUI() : HideUI();
    // Each call adds a subscriber and removes none, so after two calls one press would run both.
    OnClickComeHereButton.Subscribe(std::move(onClickComeHereButton));
}

void ComeHereCanvas::ShowUI() const {
    comeHereButton->gameObject->SetActive(true);
}

void ComeHereCanvas::HideUI() const {
    comeHereButton->gameObject->SetActive(false);
}

void ComeHereCanvas::Awake() {
    comeHereButton->onClick.Subscribe(this, [this] {
        comeHereButton->gameObject->RequireComponent<Animator>().Play("tweet");
        OnClickComeHereButton();
    });
}

} // namespace Borvale
