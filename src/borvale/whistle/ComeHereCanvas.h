#pragma once

#include "engine/base/Event.h"
#include "venmora/ecs/system/AGameCanvas.h"

namespace Engine {
class Button;
}

namespace Borvale {

// The whistle button.
class ComeHereCanvas : public AGameCanvas {
public:
    void SetupUI(bool show, std::function<void()> onClickComeHereButton);
    void ShowUI() const;
    void HideUI() const;

    Ref<Button> comeHereButton; // its object has an animator with the state "tweet"
    Event<> OnClickComeHereButton;

    REFLECT(ComeHereCanvas, AGameCanvas, comeHereButton)

private:
    void Awake() override;
};

} // namespace Borvale
