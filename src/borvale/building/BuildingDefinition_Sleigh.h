#pragma once

#include "borvale/building/ABuildingDefinition.h"
#include "venmora/common/Range.h"

namespace Borvale {

// The end of a sleigh pair that is paid for. Building it opens both ends.
class BuildingDefinition_Sleigh : public ABuildingDefinition {
public:
    void OnBuild(AGameSystem& calledSystem, BuildingComponent& building) override;
    void OnBuildImmediately(AGameSystem& calledSystem, BuildingComponent& building) override;

    const Range<float>& LocateViewShowRange() const { return locateViewShowRange; }
    float LocateViewPlayerDistance() const { return locateViewPlayerDistance; }

    Range<float> locateViewShowRange{10, 30};
    float locateViewPlayerDistance = 3;

    REFLECT(BuildingDefinition_Sleigh, ABuildingDefinition, locateViewShowRange, locateViewPlayerDistance)

private:
    Routine ActivateEffectIE(AGameSystem& calledSystem, BuildingComponent& building, float duration) const;
    // Does nothing while the other end is not in the world.
    void ChangeStateAnotherSleigh(AGameSystem& calledSystem, const FastTravelPointComponent& point, bool isBuilt) const;
    // Shows or hides the outline of the unbuilt sleigh.
    static void SetOutlined(const Entity& sleigh, bool isOutlined);
    void SetupLocateView(AGameSystem& calledSystem, const Entity& entity) const;
};

} // namespace Borvale
