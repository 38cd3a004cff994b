/*
 * Turns the events for making and removing the arrow into a single reused instance. A request
 * becomes a routine that waits until the game is playable, and gameStat then records the arrow,
 * which is how RemoveArrow knows that one is shown.
 */
#include "borvale/quests/TutorialArrowSystem.h"

#include "borvale/quests/TutorialArrow.h"
#include "venmora/ecs/resources/ResourcesData.h"

namespace Borvale {

void TutorialArrowSystem::SetupEvents() {
    gameEvent->onGenerateTutorialArrow.Subscribe(this, &TutorialArrowSystem::GenerateArrow);
    gameEvent->onRemoveTutorialArrow.Subscribe(this, &TutorialArrowSystem::RemoveArrow);
}

void TutorialArrowSystem::GenerateArrow(Transform& parent, Transform& target) {
    // A newer request replaces one that is still waiting, so that two do not take turns with the
    // same arrow.
    pendingShow.Stop();
    pendingShow = ShowWhenPlayable(parent, target);
    gameEvent->onTweenActivate(pendingShow);
}

Routine TutorialArrowSystem::ShowWhenPlayable(Ref<Transform> parent, Ref<Transform> target) {
    while (!gameStat->playable) co_await NextFrame();
    // The target may have been destroyed during the wait.
    if (!target) co_return;
    if (!tutorialArrowInstance)
        tutorialArrowInstance = Instantiate(Resources().TutorialArrowPrefab.As<TutorialArrow>(), parent.Get());
    tutorialArrowInstance->StartAiming(*target);
    gameStat->tutorialArrow = tutorialArrowInstance->gameObject;
    gameStat->tutorialArrowTargetObject = target->gameObject;
}

void TutorialArrowSystem::RemoveArrow() {
    // An arrow that is still waiting to appear would otherwise stay for good.
    pendingShow.Stop();
    // Also covers a removal before the first arrow was made, when there is no instance to stop.
    if (!gameStat->tutorialArrow) return;
    tutorialArrowInstance->StopAiming();
    tutorialArrowInstance->gameObject->SetActive(false);
    gameStat->tutorialArrow = nullptr;
}

} // namespace Borvale
