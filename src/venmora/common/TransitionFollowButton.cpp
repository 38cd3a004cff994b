/*
 * Runs the button's own transition first, then fades the followers to the same state's tint, with
 * a duration of zero when the change is instant.
 */
#include "venmora/common/TransitionFollowButton.h"

#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"

namespace Venmora::Common {

void TransitionFollowButton::DoStateTransition(SelectionState state, bool instant) {
    Button::DoStateTransition(state, instant);
    const Color tint = colors.Of(state);
    const float duration = instant ? 0 : colors.fadeDuration;
    for (const Ref<Picture>& image : followImages) image->CrossFadeColor(tint, duration);
    for (const Ref<Text>& text : followTmps) text->CrossFadeColor(tint, duration);
}

} // namespace Venmora::Common
