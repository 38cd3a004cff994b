/*
 * Wires up the animator and the close button once, on the first opening, then steers the animation
 * through isShow.
 */
#include "borvale/data/views/Sheet.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "venmora/common/Panels.h"

namespace Borvale {

void Sheet::Open(GameObject& root, Animator& rootAnimator, Button& closeButton) {
    if (!animator) {
        animator = rootAnimator;
        DeactivateWhenHidden(rootAnimator, root);
        closeButton.onClick.Subscribe(this, &Sheet::Close);
    }
    isOpen = true;
    // Set before Reactivate, so that the animator does not start out towards "Hide".
    animator->SetBool("isShow", true);
    Reactivate(root);
}

void Sheet::Close() {
    if (std::exchange(isOpen, false)) animator->SetBool("isShow", false);
}

} // namespace Borvale
