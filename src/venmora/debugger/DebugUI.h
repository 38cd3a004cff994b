#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "venmora/common/Namespaces.h"

namespace Engine {
class Button;
class CanvasGroup;
class InputField;
class Slider;
class Text;
} // namespace Engine

namespace Venmora::Debugger {

class AGameDebugger;

// The window that asks for the password.
class DebugModeEntryUI : public Component {
public:
    Ref<InputField> inputField;
    Ref<Button> submitButton;
    Ref<Button> cancelButton;
    Ref<Text> infoText;

    REFLECT(DebugModeEntryUI, Component, inputField, submitButton, cancelButton, infoText)
};

// The root of the debug overlay. It keeps track of which of the hidden buttons are being held.
class DebugUI : public Component {
public:
    bool isPushingAllTargetButtons() const {
        return currentPushedTargetButtons.size() == debugOpenTargetButtons.size();
    }

    Ref<CanvasGroup> debugLoadImageRoot;
    Ref<Text> debugLoadProceedText;
    Ref<Slider> loadProceedSlider;
    Ref<Button> debugMenuActivateButton; // shown in debug mode only
    std::vector<Ref<AGameDebugger>> debuggers;
    std::vector<Ref<Button>> debugOpenTargetButtons;
    Ref<DebugModeEntryUI> debugModeEntryUI;

    Event<bool /*areAllHeld*/> onChangedPushingTargetButtons;

    REFLECT(DebugUI, Component, debugLoadImageRoot, debugLoadProceedText, loadProceedSlider, debugMenuActivateButton,
            debuggers, debugOpenTargetButtons, debugModeEntryUI)

private:
    void Awake() override;
    void OnPressed(const Button* target);
    void OnReleased(const Button* target);

    std::vector<const Button*> currentPushedTargetButtons;
};

} // namespace Venmora::Debugger
