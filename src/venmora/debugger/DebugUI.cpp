/*
 * Keeps the set of held target buttons and reports when the full hold is reached or broken.
 */
#include "venmora/debugger/DebugUI.h"

#include "engine/ui/Button.h"

namespace Venmora::Debugger {

void DebugUI::Awake() {
    for (const Ref<Button>& target : debugOpenTargetButtons) {
        target->onPress.Subscribe(this, [this, button = target.Get()] { OnPressed(button); });
        target->onRelease.Subscribe(this, [this, button = target.Get()] { OnReleased(button); });
    }
}

void DebugUI::OnPressed(const Button* target) {
    // A button listed twice would make an incomplete hold look full.
    if (std::ranges::count(currentPushedTargetButtons, target) == 0) currentPushedTargetButtons.push_back(target);
    onChangedPushingTargetButtons(isPushingAllTargetButtons());
}

void DebugUI::OnReleased(const Button* target) {
    std::erase(currentPushedTargetButtons, target);
    // With three buttons, a release that leaves two reports the broken hold, and one that leaves
    // one is silent.
    if (currentPushedTargetButtons.size() + 1 == debugOpenTargetButtons.size()) onChangedPushingTargetButtons(false);
}

} // namespace Venmora::Debugger
