/*
 * Ties the whistle button to the save and to the harvesters: the save decides whether it shows at
 * the start, the first follower reveals it, and a press sends the harvesters off.
 */
#include "borvale/whistle/WhistleSystem.h"

#include "borvale/whistle/ComeHereCanvas.h"
#include "venmora/ecs/hub/GameEvent.h"
#include "venmora/ingame/harvest/HarvestableComponent.h"

namespace Borvale {

void WhistleSystem::SetupEvents() {
    gameEvent->onGameStart.Subscribe(this, &WhistleSystem::OnGameStart);
    // Once the save has the button shown, there is nothing left to reveal.
    if (!whistleSaveData->isShown) gameEvent->cbFollowerFounded.Subscribe(this, &WhistleSystem::Reveal);
}

void WhistleSystem::OnGameStart() {
    canvas1->SetupUI(whistleSaveData->isShown, [self = Ref(this)] { self->PlayWhistle(); });
}

void WhistleSystem::Reveal(LeaderComponent&, FollowerComponent&) {
    gameEvent->cbFollowerFounded.Unsubscribe(this);
    whistleSaveData->isShown = true;
    canvas1->ShowUI();
}

void WhistleSystem::PlayWhistle() {
    if (gameEvent->onPlaySoundBV) gameEvent->onPlaySoundBV(whistleSound);
    // The loop goes over the harvestables, not the followers, and each one is told to release all
    // its harvesters.
    entityManager->Foreach<HarvestableGroup>(
        [&](HarvestableGroup& group) { gameEvent->onForceReleaseAllHarvester(*group.data1); });
}

} // namespace Borvale
