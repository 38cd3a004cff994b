#pragma once

// The ways in which props that are only found or picked up are placed.

#include "borvale/stage/ADynamicPropGenerator.h"
#include "venmora/ecs/hub/Forward.h"

namespace Borvale {

// A copy of the template and no more. It is announced if it is an entity.
class DynPropGenerate_SimpleSpawn : public ADynamicPropGenerator {
public:
    void GenerateProp(DynamicStageGenerateSystem& system, const Template<>& prefab,
                      const GenerateUsingDatas& cell) const override;

    Vector3 spawnPosOffset;
    bool isRandomRot = false; // about the vertical

    REFLECT(DynPropGenerate_SimpleSpawn, ADynamicPropGenerator, spawnPosOffset, isRandomRot)
};

class DynPropGenerate_TreasureChest : public ADynamicPropGenerator, public IDynPropGenerateUseIdentifier {
public:
    std::string Identifier() const override { return "treasurechest"; }
    void GenerateProp(DynamicStageGenerateSystem& system, const Template<>& prefab,
                      const GenerateUsingDatas& cell) const override;
};

// An item that lies in the open, unless the player can carry no more of it.
class DynPropGenerate_FieldInventoryItem : public ADynamicPropGenerator {
public:
    void GenerateProp(DynamicStageGenerateSystem& system, const Template<>& prefab,
                      const GenerateUsingDatas& cell) const override;

    Vector3 spawnPosOffset;

    REFLECT(DynPropGenerate_FieldInventoryItem, ADynamicPropGenerator, spawnPosOffset)
};

// Something that is held in the cell's block.
class DynPropGenerate_SealedObject : public ADynamicPropGenerator, public IDynPropGenerateUseIdentifier {
public:
    std::string Identifier() const override { return baseID; }
    void GenerateProp(DynamicStageGenerateSystem& system, const Template<>& prefab,
                      const GenerateUsingDatas& cell) const override;

    std::string baseID;
    std::vector<Asset<HarvestableData>> sealableBlocks;
    Vector3 spawnPosOffset;
    bool rotationRandomize = false;
    bool alwaysSpawn = false; // once freed it is still placed, and released at once

    REFLECT(DynPropGenerate_SealedObject, ADynamicPropGenerator, baseID, sealableBlocks, spawnPosOffset,
            rotationRandomize, alwaysSpawn)
};

// A tool that is held in the cell's snow, until the player owns it.
class DynPropGenerate_AxeOnSnow : public ADynamicPropGenerator, public IDynPropGenerateUseIdentifier {
public:
    std::string Identifier() const override { return "Axe"; }
    void GenerateProp(DynamicStageGenerateSystem& system, const Template<>& prefab,
                      const GenerateUsingDatas& cell) const override;

    Asset<InventoryItemModel> targetModel;
    Vector3 spawnPosOffset;

    REFLECT(DynPropGenerate_AxeOnSnow, ADynamicPropGenerator, targetModel, spawnPosOffset)
};

} // namespace Borvale
