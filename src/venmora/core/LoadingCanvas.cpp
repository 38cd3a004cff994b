/*
 * Plays a fade and waits out its clip's length, while isWanted records which fade was asked for
 * last.
 */
#include "venmora/core/LoadingCanvas.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/base/Waits.h"
#include "engine/scene/GameObject.h"

namespace Venmora::Core {

Task<> LoadingCanvas::FadeIn() {
    isWanted = true;
    // An earlier FadeOut may have deactivated the object, so this comes before the animator plays.
    gameObject->SetActive(true);
    animator->Play(ANIMHASH_FADEIN);
    co_await WaitSeconds(fadeinAnimation->length);
}

Task<> LoadingCanvas::FadeOut() {
    isWanted = false;
    animator->Play(ANIMHASH_FADEOUT);
    co_await WaitSeconds(fadeoutAnimation->length);
    if (!isWanted) gameObject->SetActive(false);
}

} // namespace Venmora::Core
