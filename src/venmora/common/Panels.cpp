/*
 * Ties a panel's deactivation to the end of its animator's hide state.
 */
#include "venmora/common/Panels.h"

#include "venmora/common/AnimatorExtensions.h"

namespace Venmora::Common {

void DeactivateWhenHidden(Animator& animator, GameObject& panel, std::function<void()> onHidden, AnimatorName state) {
    ListenAnimationComplete(animator, &panel, [&panel, state, onHidden = std::move(onHidden)](AnimatorName ended) {
        // The listener hears of each state that reports its end, so others are filtered out here.
        if (ended != state) return;
        panel.SetActive(false);
        if (onHidden) onHidden();
    });
}

void HidePanel(Animator& animator, GameObject& panel) {
    if (animator.IsRunning())
        animator.Play(HideState);
    else
        panel.SetActive(false);
}

} // namespace Venmora::Common
