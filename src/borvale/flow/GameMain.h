#pragma once

#include "borvale/data/BV_GameState.h"
#include "engine/base/Event.h"
#include "venmora/core/AScenePresenter.h"
#include "venmora/ecs/hub/GameStat.h"

namespace Venmora::Core {
class HapticsUtility;
struct PlayTimeSaveData;
class TouchUtility;
} // namespace Venmora::Core

namespace Venmora::ECS {
class Canvases;
class FadeLayer;
class GameMainUpdater;
class MasterSystem;
} // namespace Venmora::ECS

namespace Venmora::OutGame {
class OutGameUtility;
}

namespace Venmora::Window {
class CommonWindowUtility;
}

namespace Borvale {

class BlockMasterData;
class BorvaleSaveData;
class BorvaleStageMasterData;
class BV_ResourceData;
class CollectionDatabase;
class DynamicStageGenerateSystem;
class GameClearMovie;
class GameFailedMovie;
class GameStartMovie;
class PropsMasterData;
class SoundDefinition;

// The presenter of the game scene. It builds the systems, loads the stage behind its fade layer, opens the game to the
// player, and ends the run with a win or a loss.
class GameMain : public AScenePresenter {
public:
    // Over as soon as loading has begun.
    Task<> SetupAsync() override;

    // Fades out and loads the scene anew.
    Routine ReloadCoroutine();
    void Reload() { StartRoutine(ReloadCoroutine()); }

    // For debug commands, and the second for status viewers too. Anyone else gets an exception.
    MasterSystem& GetMasterSystemDebugCommand(const Tracked& reciever) const;
    std::shared_ptr<PlayTimeSaveData> GetPlayTimeSaveDataDebugCommand(const Tracked& reciever) const;

    Ref<TouchUtility> touchUtility;
    Ref<HapticsUtility> hapticsUtility;
    Ref<OutGameUtility> outGameUtility;
    Ref<CommonWindowUtility> commonWindowUtility;
    Asset<BorvaleStageMasterData> borvaleStageMasterData;
    Asset<BlockMasterData> blockMasterData;
    Asset<PropsMasterData> propsMasterData;
    Asset<CollectionDatabase> collectionDatabase;
    Asset<SoundDefinition> soundDefinition;

    Ref<FadeLayer> fadeLayer;
    float fadePeriod = 0.3f;
    BuildScene gameScene;
    // Their direct children are the entities that the scene starts with.
    Ref<GameObject> existEntitiesParent;
    std::vector<Ref<GameObject>> existEntitiesParents;
    Ref<Canvases> canvases;
    GameStat gameStat;
    BV_GameState bvGameStat;
    Asset<BV_ResourceData> bvResourceData;
    Ref<GameClearMovie> gameClearMovieController;
    Ref<GameStartMovie> gameStartMovieController;
    Ref<GameFailedMovie> gameFailedMovieController;

    std::shared_ptr<MasterSystem> masterSystem; // from the first step of loading on
    Event<> OnFinishedLoading;
    bool isFinishedLoading = false;

    REFLECT(GameMain, AScenePresenter, touchUtility, hapticsUtility, outGameUtility, commonWindowUtility,
            borvaleStageMasterData, blockMasterData, propsMasterData, collectionDatabase, soundDefinition, fadeLayer,
            fadePeriod, gameScene, existEntitiesParent, existEntitiesParents, canvases, gameStat, bvGameStat,
            bvResourceData, gameClearMovieController, gameStartMovieController, gameFailedMovieController)

private:
    void Awake() override;
    void LateUpdate() override;

    Routine Setup();
    // In GameSystems.cpp.
    std::vector<std::shared_ptr<AGameSystem>> MakeSystems();
    void ServeHub();
    void AnnounceChildren(const GameObject& parent) const;
    void FinishLoading();

    // The start and the two ends of a run, in GameRun.cpp.
    Routine GameStartEffectIE();
    Routine ShowFirstBuilding();
    void OnGameClear(const StateOnGameClear& state);
    Routine GameClearIE(StateOnGameClear state);
    void OnGameFailed(Entity& playerEntity) { StartRoutine(GameFailedIE(playerEntity)); }
    Routine GameFailedIE(Entity& playerEntity);

    void ChangePlayable(bool isPlayable) { gameStat.playable = isPlayable; }
    void Vibrate(HapticsType type) const;
    // The snapshot waits for the end of the frame, so that it never holds half of a larger step.
    void OnForceSave() { isSaveDue = true; }
    static Routine CleanMemoryIE();

    Ref<GameMainUpdater> updater;
    std::shared_ptr<BorvaleSaveData> record;
    std::shared_ptr<DynamicStageGenerateSystem> dynamicStageGenerateSystem;
    bool isSaveDue = false;
};

} // namespace Borvale
