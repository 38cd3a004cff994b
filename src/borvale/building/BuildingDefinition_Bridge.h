#pragma once

#include "borvale/building/ABuildingDefinition.h"

namespace Borvale {

// A bridge of three cells along its x axis. It replaces all that its renderer root held, the barrier included.
class BuildingDefinition_Bridge : public ABuildingDefinition {
public:
    void OnBuild(AGameSystem& calledSystem, BuildingComponent& building) override;
    void OnBuildImmediately(AGameSystem& calledSystem, BuildingComponent& building) override;

    Template<> singleBridgeBlockPrefab;
    Template<> constructedColliderPrefab;

    REFLECT(BuildingDefinition_Bridge, ABuildingDefinition, singleBridgeBlockPrefab, constructedColliderPrefab)

private:
    Routine ActivateEffectIE(AGameSystem& calledSystem, BuildingComponent& building, float duration) const;
    std::vector<Ref<Transform>> LayBlocks(Transform& root) const;
};

} // namespace Borvale
