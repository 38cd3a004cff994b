#pragma once

#include "borvale/building/ABuildingDefinition.h"
#include "engine/base/AnimationCurve.h"

namespace Borvale {

// A bonfire, whose entity is a warm place and a snow melter. Each level reaches further.
class BuildingDefinition_Bonfire : public ABuildingDefinition, public IBuildingDef_Effectable {
public:
    struct ObjectData {
        Template<> rendererChangeNextPrefab;
        float meltingWorldRadius = 0;
        float fovWhenBuildingFocusEnd = 15;
        bool isFire = true; // false melts without warming

        REFLECT(ObjectData, (), rendererChangeNextPrefab, meltingWorldRadius, fovWhenBuildingFocusEnd, isFire)
    };

    Template<> GetRendererPrefab(int level) const override;
    void OnBuild(AGameSystem& calledSystem, BuildingComponent& building) override;
    void OnBuildImmediately(AGameSystem& calledSystem, BuildingComponent& building) override;
    Routine BuildEffectIE(AGameSystem& calledSystem, BuildingComponent& building) override;

    AnimationCurve bouncingPrepareCurve;
    std::vector<ObjectData> objectDataOnLevel;

    REFLECT(BuildingDefinition_Bonfire, ABuildingDefinition, bouncingPrepareCurve, objectDataOnLevel)
};

} // namespace Borvale
