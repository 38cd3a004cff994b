#pragma once

#include "borvale/building/ABuildingDefinition.h"
#include "engine/base/AnimationCurve.h"

namespace Borvale {

// One stage of the airplane's repair, with the places where helpers work on the next.
class AirplaneConstructSiteRenderer : public Component {
public:
    std::vector<Ref<Transform>> assignPoints;

    REFLECT(AirplaneConstructSiteRenderer, Component, assignPoints)
};

// The airplane. Reaching the last entry of its table wins the run.
class BuildingDefinition_AirplaneConstruct : public ABuildingDefinition, public IBuildingDef_Effectable {
public:
    struct ObjectData {
        Template<AirplaneConstructSiteRenderer> rendererChangeNextPrefab;

        static constexpr std::string_view Shorthand = "rendererChangeNextPrefab";
        REFLECT(ObjectData, (), rendererChangeNextPrefab)
    };

    Template<> GetRendererPrefab(int level) const override;
    void OnBuild(AGameSystem& calledSystem, BuildingComponent& building) override;
    void OnBuildImmediately(AGameSystem& calledSystem, BuildingComponent& building) override;
    Routine BuildEffectIE(AGameSystem& calledSystem, BuildingComponent& building) override;

    AnimationCurve bouncingPrepareCurve;
    std::vector<ObjectData> objectDataOnLevel;

    REFLECT(BuildingDefinition_AirplaneConstruct, ABuildingDefinition, bouncingPrepareCurve, objectDataOnLevel)

private:
    bool IsFinished(const BuildingComponent& building) const;
    void UpdateAssignPointPositions(const BuildingComponent& building) const;
};

} // namespace Borvale
