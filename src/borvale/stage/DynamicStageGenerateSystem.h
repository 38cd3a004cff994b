#pragma once

#include "borvale/stage/GenerateTaskMap.h"
#include "engine/base/Stopwatch.h"
#include "engine/render/Frustum.h"
#include "venmora/ecs/system/AGameSystem.h"
#include "venmora/ecs/system/Phases.h"

#include <unordered_map>

namespace Borvale {

class BlockMasterData;
class BorvaleSaveData;
class BorvaleStageMasterData;
class BV_ResourceData;
class PropsMasterData;
class StageCurrencyTakeDatabase;
struct BV_GameState;

// Keeps the stage standing about the player, or about what the camera has gone to look at. Cells are spawned on time
// budgets as they come near, those in view first and those a camera focus is heading for next, and go back to their
// pools once they are far behind. Props are all placed while the scene loads, and stay together with the blocks of
// their cells.
class DynamicStageGenerateSystem : public AGameSystem, public IUpdateSystem, public ILateUpdateSystem {
public:
    using OnProgressed = std::function<void(float)>;

    static constexpr int GENERATE_RANGE = 16;                    // cells to each side
    static constexpr float GENERATE_DISTANCE_FROM_PLAYER = 6912; // squared

    DynamicStageGenerateSystem(BV_GameState& bvGameState, Asset<BV_ResourceData> bvResourceData,
                               std::shared_ptr<BorvaleSaveData> borvaleSaveData, const BorvaleStageMasterData& stage,
                               const BlockMasterData& blocks, Asset<PropsMasterData> propsMasterData);

    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;
    void OnLateUpdate(float deltaTime) override;

    // Spawns the cells about the target, then every prop. The progress is told, if there is a listener, at each pause.
    Routine PreGenerateOnStart(Transform& target, OnProgressed onProgressed);
    // The same in the middle of play, with the streaming held meanwhile.
    Routine RestartPreGenerateIE(Transform& target, OnProgressed onProgressed);

    Vector3 ConvertFromTaskIndexToBlockPos(int line, int cell) const;
    // (line, cell), which may lie outside the stage.
    Vector2Int ConvertBlockPosToIndex(const Vector3& position) const;

    // What the prop generators work with.
    BV_GameState& bvGameState;
    Asset<BV_ResourceData> bvResourceData;
    std::shared_ptr<BorvaleSaveData> borvaleSaveData;
    Asset<StageCurrencyTakeDatabase> stageCurrencyTakeDatabase;
    GenerateTaskMap generateTasks;

private:
    struct GeneratedWallInfo {
        Ref<Transform> wallsTransform;
        Vector2Int index;
    };

    // The cells from `first` up to but without `end`.
    struct Window {
        Vector2Int first;
        Vector2Int end;
    };

    void OnPreloadedGame();
    void OnGameStart() const;
    Routine FollowFocus();

    Window WindowAbout(const Vector3& centre, Vector2Int limits) const;
    bool IsPending(Vector2Int index) const;
    Routine Stream();
    // The pending cells about the centre that the view takes in, the nearest first. False once the frame's budget for
    // them is used up.
    bool SpawnInSight(const Frustum& view, const Vector3& centre);
    // True, and starts afresh, when the work has gone on for longer than that.
    static bool HasUsedUp(Stopwatch& stopwatch, float seconds);
    // Far from the target, and from the player, whom the camera always comes back to.
    bool IsOutOfReach(Vector2Int index) const;

    void SpawnBlocks(Vector2Int index);
    // Null for an empty template.
    GameObject* Spawn(const Template<>& source, Vector2Int index, int layer);
    GameObject& TakeWall(const Template<>& source);

    void TakeAwayFarWalls();
    void TakeAwayFarBlocks();

    Asset<PropsMasterData> propsMasterData;
    Vector2Int mapSize;
    Vector3 playerInitPos;

    Ref<Transform> dynamicGenerateTargetTransform;
    Ref<Transform> playerTransform;
    Ref<Transform> targetOnFocus;
    Ref<Transform> focusSight; // what the camera is on its way to, during a focus
    Routine enumerator;
    Stopwatch stopwatch;
    Stopwatch sightStopwatch;
    bool activate = true;
    bool controllSwitch = false; // frames take turns at clearing away and at spawning

    std::vector<GeneratedWallInfo> generatedWallInfos;
    std::unordered_map<std::string, std::vector<Ref<GameObject>>> wallInstancePools; // by the template's name
};

} // namespace Borvale
