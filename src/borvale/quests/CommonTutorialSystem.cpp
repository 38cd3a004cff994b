/*
 * Shows the movement hint at game start unless the save says it was learned, and then waits for
 * the first one-finger move made while the hint is visible. That move ends the subscription, sets
 * the saved flag and hides the hint.
 */
#include "borvale/quests/CommonTutorialSystem.h"

#include "borvale/quests/TutorialCanvas.h"
#include "venmora/core/touch/TouchUtility.h"

namespace Borvale {

void CommonTutorialSystem::SetupEvents() {
    gameEvent->onGameStart.Subscribe(this, &CommonTutorialSystem::ShowSwipeToMoveUI);
}

void CommonTutorialSystem::ShowSwipeToMoveUI() {
    if (commonTutorialSaveData->hasCompletedTutorial_Move) return;
    canvas1->gameObject->SetActive(true);
    canvas1->ShowUI();
    touchUtility.model->onOneTouchMove.Subscribe(this, &CommonTutorialSystem::OnOneTouchMove);
}

void CommonTutorialSystem::OnOneTouchMove(Vector3) {
    // A swipe during a cut-scene, which hides the hint, teaches nothing.
    if (!canvas1->gameObject->IsActiveInHierarchy()) return;
    touchUtility.model->onOneTouchMove.Unsubscribe(this);
    // The exchange returns the old flag, so the hint is hidden only when it goes from false to
    // true.
    if (!std::exchange(commonTutorialSaveData->hasCompletedTutorial_Move, true)) canvas1->HideUI();
}

} // namespace Borvale
