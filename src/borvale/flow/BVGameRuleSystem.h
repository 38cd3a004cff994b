#pragma once

#include "engine/base/Task.h"
#include "engine/scene/Asset.h"
#include "venmora/ecs/hub/Forward.h"
#include "venmora/ecs/system/AGameSystem.h"
#include "venmora/ecs/system/Phases.h"

namespace Borvale {

class BorvaleSaveData;
class BV_ResourceData;
class GoalPieceGetWindow;
struct BV_GameState;
struct PositionSaveData;

// The standing rules about the player: where a run resumes, who comes along, what death and a piece of the airplane
// mean. It also keeps the navigation mesh in step with the stage.
class BVGameRuleSystem : public AGameSystem, public IUpdateSystem {
public:
    BVGameRuleSystem(BV_GameState& bvGameState, Asset<BV_ResourceData> bvResourceData,
                     std::shared_ptr<BorvaleSaveData> borvaleSaveData, Asset<AudioClip> freezedSound,
                     Asset<AudioClip> newGoalPieceGetSound, std::function<GoalPieceGetWindow*()> openWindow,
                     std::function<void()> closeWindow);

    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

private:
    void OnPreloadedGame();
    void OnGameStart();
    void CheckPlayerPosition() const;
    void BringRescuedMinion() const;
    void SetInitCamera() const;
    void OnChangePlayable(bool isPlayable) const;
    void OnDead(HitpointComponent& hitpoint) const;
    void OnGetFieldItem(const FieldItemComponent& fieldItem);

    void OnRemovedEntity(Entity& entity);
    void RegisterUpdateNavMeshTask() { requiredUpdateNavMesh = true; }
    void UpdateNavMesh();

    BV_GameState& bvGameState;
    Asset<BV_ResourceData> bvResourceData;
    std::shared_ptr<BorvaleSaveData> borvaleSaveData;
    std::shared_ptr<PositionSaveData> saveData;
    Asset<AudioClip> freezedSound;
    Asset<AudioClip> newGoalPieceGetSound;
    std::function<GoalPieceGetWindow*()> OpenNewGoalPieceWindow;
    std::function<void()> CloseNewGoalPieceWindow;

    Entity* player = nullptr; // from preloading on
    bool requiredUpdateNavMesh = false;
    Routine updateNavmeshIE;
};

} // namespace Borvale
