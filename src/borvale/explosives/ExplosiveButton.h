#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "venmora/ecs/hub/Forward.h"

namespace Borvale {

// The HUD button that shows how many explosives are left. Its object carries a Button and an Animator.
class ExplosiveButton : public Component {
public:
    enum class ButtonMode { Hidden = -1, Enabled, Disabled, Zero };

    void SetupUI(std::function<void()> onClicked, std::function<void()> onClickedWhenZero,
                 std::function<int()> getExplosiveCount);
    // Shows the count. Any above 0 also brings a hidden button out.
    void UpdateUI();
    void ShowUI();
    void ZeroExplosiveUI() { SetMode(ButtonMode::Zero); }
    void DisableUI() { SetMode(ButtonMode::Disabled); }
    void HideUI() const;
    void SetInteractable(bool isInteractable) const;

    Ref<Text> countText;

    ButtonMode buttonMode = ButtonMode::Enabled;

    REFLECT(ExplosiveButton, Component, countText)

private:
    void Awake() override;
    void OnClick();
    void SetMode(ButtonMode mode);
    Animator& animator() const;

    std::function<void()> OnClicked;
    std::function<void()> OnClickedWhenZero;
    std::function<int()> GetExplosiveCount;
};

} // namespace Borvale
