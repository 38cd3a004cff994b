/*
 * Switches the hint with one animator flag. Hiding also starts a routine that destroys the object
 * two seconds later, which leaves the animation time to play, so nothing may use the canvas after
 * that.
 */
#include "borvale/quests/TutorialCanvas.h"

#include "engine/animation/Animator.h"
#include "engine/base/Waits.h"
#include "engine/scene/GameObject.h"

namespace Borvale {
namespace {

constexpr AnimatorName show_parameter = "boo_show";
constexpr float LingerSeconds = 2;

} // namespace

void TutorialCanvas::ShowUI() const {
    gameObject->RequireComponent<Animator>().SetBool(show_parameter, true);
}

void TutorialCanvas::HideUI() {
    gameObject->RequireComponent<Animator>().SetBool(show_parameter, false);
    StartRoutine(DestroyLater());
}

Routine TutorialCanvas::DestroyLater() const {
    co_await WaitSeconds(LingerSeconds);
    gameObject->Destroy();
}

} // namespace Borvale
