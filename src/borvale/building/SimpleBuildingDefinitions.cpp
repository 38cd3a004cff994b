/*
 * Shows or hides a building's one model, with celebration and effects in OnBuild, or plainly by
 * the current level in OnBuildImmediately.
 */
#include "borvale/building/SimpleBuildingDefinitions.h"

#include "borvale/building/BuildSteps.h"
#include "venmora/ecs/system/SpawnAt.h"

namespace Borvale {

void BuildingDefinition_Appear::OnBuild(AGameSystem& calledSystem, BuildingComponent& building) {
    Celebrate(calledSystem);
    Play(calledSystem, building, Pop(building.rendererRoot));
}

void BuildingDefinition_Appear::OnBuildImmediately(AGameSystem&, BuildingComponent& building) {
    // Sets the state both ways: level 0 hides the model, level 1 and above shows it.
    building.rendererRoot->gameObject->SetActive(building.currentLevel > 0);
}

void BuildingDefinition_Disappear::OnBuild(AGameSystem& calledSystem, BuildingComponent& building) {
    building.rendererRoot->gameObject->SetActive(false);
    Celebrate(calledSystem);
    if (disappearEffectPrefab) SpawnAt(calledSystem, disappearEffectPrefab, building.rendererRoot->Position());
    // No tween is handed over here, so the build is completed within the same call.
    CompleteBuild(calledSystem, *building.owner);
}

void BuildingDefinition_Disappear::OnBuildImmediately(AGameSystem&, BuildingComponent& building) {
    building.rendererRoot->gameObject->SetActive(building.currentLevel <= 0);
}

} // namespace Borvale
