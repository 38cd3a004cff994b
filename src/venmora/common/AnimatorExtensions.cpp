/*
 * Passes an animator's state changes on to the components on its object that implement the
 * matching handler interface.
 */
#include "venmora/common/AnimatorExtensions.h"

namespace Venmora::Common {
namespace {

template <class Handler>
void Report(const Animator& animator, void (Handler::*handle)(AnimatorName), AnimatorName state) {
    animator.gameObject->ForEachComponent<Handler>([&](Handler& handler) { (handler.*handle)(state); });
}

} // namespace

void AnimationCompleteHandler::OnStateUpdate(Animator& animator, const AnimatorStateInfo& state) {
    // The flag falls before the handlers run and rises only on entry, so a looping clip seen at
    // 0.9, 1.1 and 2.1 reports once, at 1.1.
    if (!isPlaying || state.normalizedTime < 1) return;
    isPlaying = false;
    Report(animator, &IAnimationCompletedHandler::OnAnimationCompleted, state.name);
}

void StateEnterHandler::OnStateEnter(Animator& animator, const AnimatorStateInfo& state) {
    Report(animator, &IStateEnterHandler::OnStateEnter, state.name);
}

void StateExitHandler::OnStateExit(Animator& animator, const AnimatorStateInfo& state) {
    Report(animator, &IStateExitHandler::OnStateExit, state.name);
}

} // namespace Venmora::Common
