#pragma once

// The ways in which props that are paid for and built are placed. Each gives the building and its take point one id,
// and the take point the prices that the stage lists under it.

#include "borvale/stage/ADynamicPropGenerator.h"

namespace Borvale {

class FastTravelPairPreset;

class DynPropGenerate_Building : public ADynamicPropGenerator, public IDynPropGenerateUseIdentifier {
public:
    std::string Identifier() const override { return baseID; }
    void GenerateProp(DynamicStageGenerateSystem& system, const Template<>& prefab,
                      const GenerateUsingDatas& cell) const override;

    std::string baseID;

    REFLECT(DynPropGenerate_Building, ADynamicPropGenerator, baseID)
};

// Lays a bridge, whose template runs along x, across its channel, and clears the nine cells about it.
class DynPropGenerate_Bridge : public ADynamicPropGenerator, public IDynPropGenerateUseIdentifier {
public:
    static constexpr float VERTICAL_CHECK_HEIGHT = 2.5f; // terrain above this is land

    std::string Identifier() const override { return "bridge"; }
    void GenerateProp(DynamicStageGenerateSystem& system, const Template<>& prefab,
                      const GenerateUsingDatas& cell) const override;
};

// One end of a pair of sleighs: the one that is built if its template is a building, otherwise the far one.
class DynPropGenerate_Sleigh : public ADynamicPropGenerator, public IDynPropGenerateUseIdentifier {
public:
    std::string Identifier() const override;
    void GenerateProp(DynamicStageGenerateSystem& system, const Template<>& prefab,
                      const GenerateUsingDatas& cell) const override;

    Asset<FastTravelPairPreset> data;

    REFLECT(DynPropGenerate_Sleigh, ADynamicPropGenerator, data)
};

} // namespace Borvale
