#pragma once

#include "borvale/building/ABuildingDefinition.h"

namespace Borvale {

// The antenna. Each level sends out a pulse that finds one item.
class BuildingDefinition_Antenna : public ABuildingDefinition, public IBuildingDef_Effectable {
public:
    struct ObjectData {
        Template<> rendererChangeNextPrefab;
        Asset<InventoryItemModel> searchItem;

        REFLECT(ObjectData, (), rendererChangeNextPrefab, searchItem)
    };

    Template<> GetRendererPrefab(int level) const override;
    void OnBuild(AGameSystem& calledSystem, BuildingComponent& building) override;
    void OnBuildImmediately(AGameSystem& calledSystem, BuildingComponent& building) override;
    Routine BuildEffectIE(AGameSystem& calledSystem, BuildingComponent& building) override;

    Template<EntityComponent> fieldItemSearchEffectPrefab; // the search starts when its lifetime is over
    Vector3 fieldItemSearchEffectSpawnOffset{0, 4, 0};
    std::vector<ObjectData> objectDataOnLevel; // from level 1

    REFLECT(BuildingDefinition_Antenna, ABuildingDefinition, fieldItemSearchEffectPrefab,
            fieldItemSearchEffectSpawnOffset, objectDataOnLevel)
};

} // namespace Borvale
