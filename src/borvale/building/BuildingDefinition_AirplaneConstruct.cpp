/*
 * Takes the airplane through its stages and ends the game at the last entry of its table. OnBuild
 * plays BuildEffectIE, which either animates the next stage or, once IsFinished holds, goes
 * straight to the ending. OnBuildImmediately sets up the same level without animation and repeats
 * the ending if it was already reached. Both use UpdateAssignPointPositions to move the work
 * places to the marks of the current stage.
 */
#include "borvale/building/BuildingDefinition_AirplaneConstruct.h"

#include "borvale/building/BuildSteps.h"
#include "borvale/building/BuildingHelpers.h"
#include "borvale/data/StateOnGameClear.h"
#include "engine/base/Waits.h"
#include "venmora/ecs/presets/TweenSystem.h"
#include "venmora/ingame/follow/FollowerComponent.h"
#include "venmora/ingame/human/PlayerGroup.h"

namespace Borvale {
namespace {

constexpr float AdmireSeconds = 1;

void ClearGame(AGameSystem& system, BuildingComponent& airplane) {
    StateOnGameClear state{&airplane, system.entityManager->GetFirst<PlayerGroup>(), {}};
    // The followers are gathered before the event goes out, so its listeners get the complete
    // list.
    system.entityManager->Foreach<FollowerGroup>([&](FollowerGroup& group) { state.minions.push_back(group.entity); });
    system.gameEvent->onGameClearBV(state);
    system.gameEvent->onChangePlayable(false);
}

Routine ClearGameOnceLoaded(AGameSystem& system, BuildingComponent& airplane) {
    // ClearGame switches play off, so it waits until play is on; sent earlier, that signal could
    // be undone when play starts. The system and the airplane must both outlive the wait.
    co_await WaitUntil([&] { return system.gameStat->playable; });
    ClearGame(system, airplane);
}

} // namespace

Template<> BuildingDefinition_AirplaneConstruct::GetRendererPrefab(int level) const {
    return Nearest(objectDataOnLevel, level).rendererChangeNextPrefab.As<GameObject>();
}

void BuildingDefinition_AirplaneConstruct::OnBuild(AGameSystem& calledSystem, BuildingComponent& building) {
    PlayInFocus(calledSystem, building, BuildEffectIE(calledSystem, building));
}

void BuildingDefinition_AirplaneConstruct::OnBuildImmediately(AGameSystem& calledSystem, BuildingComponent& building) {
    UpdateAssignPointPositions(building);
    // The game was closed during the ending.
    if (IsFinished(building)) calledSystem.gameEvent->onTweenActivate(ClearGameOnceLoaded(calledSystem, building));
}

Routine BuildingDefinition_AirplaneConstruct::BuildEffectIE(AGameSystem& calledSystem, BuildingComponent& building) {
    // The last level leaves here, before the renderer swap, the celebration and the pop below.
    if (IsFinished(building)) co_return ClearGame(calledSystem, building);

    co_await PrepareToPop(building.rendererRoot, bouncingPrepareCurve);
    ChangeRenderer();
    Celebrate(calledSystem);
    co_await Pop(building.rendererRoot);
    co_await TweenSystem::WaitTime(AdmireSeconds);
    // The work places move only now, so they stay at the old stage's marks during the animation.
    UpdateAssignPointPositions(building);
}

bool BuildingDefinition_AirplaneConstruct::IsFinished(const BuildingComponent& building) const {
    // With four entries, level 3 and above count as finished.
    return building.currentLevel >= std::ssize(objectDataOnLevel) - 1;
}

void BuildingDefinition_AirplaneConstruct::UpdateAssignPointPositions(const BuildingComponent& building) const {
    const auto* site = ModuleOf<AssignTarget_FollowerBuilding>(building.owner->GetComponent<AssignTargetComponent>());
    if (!site) return;
    // The marks are read from the prefab and not from the spawned renderer. Their local positions
    // fit only if the work places have a parent that lies as the marks' parent does.
    const auto& points = Nearest(objectDataOnLevel, building.currentLevel).rendererChangeNextPrefab->assignPoints;
    // The shorter list sets the limit: with three marks and two places, both places move and the
    // third mark is ignored. Surplus places stay where they are.
    for (size_t i = 0; i < std::min(points.size(), site->assignDatas.size()); ++i)
        site->assignDatas[i].assignPos->SetLocalPosition(points[i]->LocalPosition());
}

} // namespace Borvale
