#pragma once

#include "borvale/building/ABuildingDefinition.h"

namespace Borvale {

// A building whose one model is hidden until it is built.
class BuildingDefinition_Appear : public ABuildingDefinition {
public:
    void OnBuild(AGameSystem& calledSystem, BuildingComponent& building) override;
    void OnBuildImmediately(AGameSystem& calledSystem, BuildingComponent& building) override;

    REFLECT(BuildingDefinition_Appear, ABuildingDefinition)
};

// An obstacle, which building takes away.
class BuildingDefinition_Disappear : public ABuildingDefinition {
public:
    void OnBuild(AGameSystem& calledSystem, BuildingComponent& building) override;
    void OnBuildImmediately(AGameSystem& calledSystem, BuildingComponent& building) override;

    Template<EntityComponent> disappearEffectPrefab; // optional

    REFLECT(BuildingDefinition_Disappear, ABuildingDefinition, disappearEffectPrefab)
};

} // namespace Borvale
