/*
 * Plays the start of a run and its two endings. The start steps the updater by hand and ends by
 * setting isGameStartEffectPlayed, for which loading waits. Both endings play a movie, change the
 * saved records and reload the scene, in that order, so that the new scene reads the changed
 * records. A win resets the game's progress and items, while a loss gives up only the start flag
 * and the player's position.
 */
#include "borvale/data/assets/BV_ResourceData.h"
#include "borvale/data/components/BuildingComponent.h"
#include "borvale/data/save/BorvaleSaveData.h"
#include "borvale/flow/GameMain.h"
#include "borvale/movies/GameClearMovie.h"
#include "borvale/movies/GameFailedMovie.h"
#include "borvale/movies/GameStartMovie.h"
#include "borvale/quests/QuestCanvas.h"
#include "engine/base/Time.h"
#include "venmora/core/save/SaveData.h"
#include "venmora/ecs/hub/GameEvent.h"
#include "venmora/ecs/system/Canvases.h"
#include "venmora/ecs/system/GameMainUpdater.h"
#include "venmora/ecs/system/MasterSystem.h"
#include "venmora/ingame/human/PlayerGroup.h"
#include "venmora/outgame/OutGameUtility.h"
#include "venmora/outgame/item/ItemSaveData.h"

namespace Borvale {

// The updater is still off, so the systems are stepped from here.
Routine GameMain::GameStartEffectIE() {
    constexpr float SettlingTime = 1;
    canvases->gameObject->SetActive(false);
    Entity& player = *masterSystem->entityManager.RequireFirst<PlayerGroup>().entity;
    co_await gameStartMovieController->PlayIE(player, [this] { updater->Update(); });
    co_await ShowFirstBuilding();

    // Unscaled time keeps this going even if the game's time is stopped. At 0.25 seconds a frame
    // the count starts at 0.25 and reaches 1 after three steps.
    float waited = Time::UnscaledDeltaTime();
    while (waited < SettlingTime) {
        waited += Time::UnscaledDeltaTime();
        updater->Update();
        co_await NextFrame();
    }
    // Set only when the stepping by hand is over: Setup then enables the updater, and the systems
    // would otherwise be stepped twice a frame.
    record->isGameStartEffectPlayed = true;
    canvases->gameObject->SetActive(true);
}

Routine GameMain::ShowFirstBuilding() {
    const Entity* building = masterSystem->entityManager.GetFirstFromPredicate<ConstructionGroup>(
        [this](Entity& entity) { return entity.Get<BuildingComponent>().id == bvResourceData->firstFocusBuildingID; });
    if (!building) co_return;

    bool isTalkOver = false;
    Routine talk = canvases->questCanvas->ShowPlayerTalkPanelIE(
        PlayerTalkPanel::ShowMode::WithFocus, [&] { isTalkOver = true; }, bvResourceData->firstTalkText);
    // The talk is moved into the camera's event, so its end is learnt from the flag. The flag
    // lives in this routine, which therefore has to wait until the callback has set it.
    masterSystem->gameEvent->onFocusCamera(nullptr, *building->gameObject, std::move(talk), {});
    while (!isTalkOver) {
        updater->Update();
        co_await NextFrame();
    }
}

void GameMain::OnGameClear(const StateOnGameClear& state) {
    gameStat.playable = false;
    updater->SetEnabled(false);
    // The handlers set up during loading stay with the old hub, so events raised through the
    // master system's new one no longer reach them.
    masterSystem->gameEvent = std::make_shared<GameEvent>();
    canvases->gameObject->SetActive(false);
    // The routine takes the state by value, since the caller's reference may be gone before the
    // movie ends.
    StartRoutine(GameClearIE(state));
}

Routine GameMain::GameClearIE(StateOnGameClear state) {
    co_await gameClearMovieController->PlayIE(std::move(state));
    saveData->ResetSaveData<BorvaleSaveData>(true);
    saveData->ResetSaveData<ItemSaveData>(true);
    co_await fncReinitializeUtility(outGameUtility.Get());
    co_await ReloadCoroutine();
}

Routine GameMain::GameFailedIE(Entity& playerEntity) {
    co_await gameFailedMovieController->PlayIE(playerEntity);
    record->isGameStartEffectPlayed = false;
    // Replaced and not cleared, because BVGameRuleSystem keeps its own pointer to the old record.
    // Whatever it still writes there until the reload cannot bring the old position back.
    record->positionSaveData = std::make_shared<PositionSaveData>();
    co_await ReloadCoroutine();
}

} // namespace Borvale
