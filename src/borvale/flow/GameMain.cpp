/*
 * Loads the game scene behind the fade layer and then hands the frame over to the updater. Setup
 * builds the systems, announces the scene's entities, generates the stage, and raises
 * onPreloadedGame and onGameStart in that order, with the updater disabled throughout.
 * FinishLoading makes the game playable and lets the updater run by itself. Saving, vibration,
 * reloading and debug access are served from here as well.
 */
#include "borvale/flow/GameMain.h"

#include "borvale/data/save/BorvaleSaveData.h"
#include "borvale/sound/SettingsDataInstance.h"
#include "borvale/stage/DynamicStageGenerateSystem.h"
#include "engine/base/Error.h"
#include "engine/base/Time.h"
#include "engine/base/Waits.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Assets.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "venmora/core/HapticsUtility.h"
#include "venmora/core/records/PlayTimeRecord.h"
#include "venmora/core/save/SaveData.h"
#include "venmora/debugger/AGameStatusViewer.h"
#include "venmora/debugger/IDebugCommand.h"
#include "venmora/ecs/entity/EntityComponent.h"
#include "venmora/ecs/glue/FadeLayer.h"
#include "venmora/ecs/hub/GameEvent.h"
#include "venmora/ecs/resources/Singleton.h"
#include "venmora/ecs/system/Canvases.h"
#include "venmora/ecs/system/GameMainUpdater.h"
#include "venmora/ecs/system/MasterSystem.h"
#include "venmora/ingame/human/PlayerGroup.h"

namespace Borvale {

void GameMain::Awake() {
    updater = gameObject->AddComponent<GameMainUpdater>();
    // Off until FinishLoading, since there is no master system to step yet, and Setup steps it by
    // hand when needed.
    updater->SetEnabled(false);
    fadeLayer->ForceOverlay();
}

Task<> GameMain::SetupAsync() {
    co_await Singleton::InitAsync();
    co_await WaitUntil([this] { return gameObject->IsActiveInHierarchy(); });
    // Started but not awaited, so the task ends while loading goes on. The wait above is there
    // because the routine needs an active object to run on.
    StartRoutine(Setup());
}

Routine GameMain::Setup() {
    Slider& proceedSlider = *fadeLayer->slider;
    fadeLayer->progressExplainText->SetText("Now Loading...");
    record = saveData->GetSaveData<BorvaleSaveData>();
    masterSystem = std::make_shared<MasterSystem>(gameStat, canvases.Get(), MakeSystems());
    updater->masterSystem = masterSystem;
    GameEvent& gameEvent = *masterSystem->gameEvent;
    gameEvent.onVibrate.Provide(this, &GameMain::Vibrate);
    proceedSlider.SetValue(0.1f);
    // Each pause for a frame lets the slider's new value be drawn before the next long step.
    co_await NextFrame();

    // Served before the entities are announced, so that a system reacting to a spawn can already
    // ask for a save or a memory clean-up.
    ServeHub();
    // The entities have to be known before onPreloadedGame, in which BVGameRuleSystem requires the
    // player.
    if (existEntitiesParent) AnnounceChildren(*existEntitiesParent);
    for (const Ref<GameObject>& parent : existEntitiesParents) AnnounceChildren(*parent);
    proceedSlider.SetValue(0.2f);
    gameEvent.onPreloadedGame();
    proceedSlider.SetValue(0.3f);
    co_await NextFrame();

    // Runs after onPreloadedGame, which may have moved the player to its saved place, as the stage
    // is generated from that transform. Progress fills the rest of the slider: 0.5 shows as 0.3 +
    // 0.7 * 0.5 = 0.65.
    co_await dynamicStageGenerateSystem->PreGenerateOnStart(
        *masterSystem->entityManager.RequireFirst<PlayerGroup>().entity->transform,
        [&](float progress) { proceedSlider.SetValue(Lerp(0.3f, 1.0f, progress)); });
    gameEvent.onGameStart();
    // Set after the event, so that the game stays closed even if a handler has opened it.
    gameStat.playable = false;
    proceedSlider.SetValue(1);
    co_await NextFrame();

    // One pass by hand puts the camera, the snow and the HUD in place while the cover is still up, and the next frame
    // draws them under it, so that the first frames that show them do not wait for the rasteriser.
    updater->Update();
    masterSystem->OnLateUpdate(Time::DeltaTime());
    Graphics::DrawUnderCover();
    co_await NextFrame();

    // Not awaited, so the start plays on while the cover fades. The wait below holds loading open
    // until it has ended, and passes at once when it was played in an earlier load.
    if (!record->isGameStartEffectPlayed) StartRoutine(GameStartEffectIE());
    co_await CleanMemoryIE();
    co_await fadeLayer->FadeIn(fadePeriod);
    co_await WaitUntil([this] { return record->isGameStartEffectPlayed; });
    FinishLoading();
}

void GameMain::ServeHub() {
    GameEvent& gameEvent = *masterSystem->gameEvent;
    gameEvent.onGameClearBV.Subscribe(this, &GameMain::OnGameClear);
    gameEvent.onGameFailedBV.Subscribe(this, &GameMain::OnGameFailed);
    gameEvent.onChangePlayable.Subscribe(this, &GameMain::ChangePlayable);
    gameEvent.onForceSave.Provide(this, &GameMain::OnForceSave);
    gameEvent.fncCleanMemory.Provide(&GameMain::CleanMemoryIE);
}

void GameMain::AnnounceChildren(const GameObject& parent) const {
    // By index, since a system may add to the parent.
    for (size_t i = 0; i < parent.Children().size(); ++i)
        if (auto* entity = parent.Children()[i]->GetComponent<EntityComponent>())
            masterSystem->gameEvent->onSpawnedEntity(entity->ToEntity());
}

void GameMain::FinishLoading() {
    gameStat.playable = true;
    updater->SetEnabled(true);
    isFinishedLoading = true;
    // Listeners are told last, and so find the game playable and the updater on.
    OnFinishedLoading();
    masterSystem->gameEvent->onFinishedLoading();
}

void GameMain::LateUpdate() {
    // However many saves were asked for in the frame, one is made. The request is cleared first,
    // so one raised during the save counts for the next frame.
    if (std::exchange(isSaveDue, false)) saveData->TrySave();
}

void GameMain::Vibrate(HapticsType type) const {
    if (Singleton::instance().settings->IsVibration()) hapticsUtility->Vibrate(type);
}

Routine GameMain::CleanMemoryIE() {
    Assets::ReleaseUnused();
    co_await NextFrame();
}

Routine GameMain::ReloadCoroutine() {
    co_await fadeLayer->FadeOut(fadePeriod);
    if (onChangeScene) onChangeScene(gameScene);
}

MasterSystem& GameMain::GetMasterSystemDebugCommand(const Tracked& reciever) const {
    // The caller passes itself, and its dynamic type decides whether it is let in.
    if (!dynamic_cast<const IDebugCommand*>(&reciever)) Fail("Invalid reciever type");
    return *Ref(masterSystem.get());
}

std::shared_ptr<PlayTimeSaveData> GameMain::GetPlayTimeSaveDataDebugCommand(const Tracked& reciever) const {
    if (!dynamic_cast<const IDebugCommand*>(&reciever) && !dynamic_cast<const AGameStatusViewer*>(&reciever))
        Fail("Invalid reciever type");
    return saveData->GetSaveData<PlayTimeSaveData>();
}

} // namespace Borvale
