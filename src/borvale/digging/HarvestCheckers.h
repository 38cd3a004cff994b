#pragma once

// What may keep a block from being dug.

#include "engine/scene/Asset.h"
#include "venmora/common/Namespaces.h"
#include "venmora/ingame/harvest/HarvestPlugins.h"

namespace Borvale {

class InventoryModel_Tool;

// Refuses while a block of one of these kinds stands on the same spot, as snow does on what it covers.
class CanHarvestChecker_Overlap : public IHarvestableChecker {
public:
    bool CanHarvest(HarvestSystem& system, HarvesterComponent&, HarvestableComponent& block) override;

    std::vector<Asset<HarvestableData>> checkTargets;

    REFLECT(CanHarvestChecker_Overlap, IHarvestableChecker, checkTargets)
};

// Refuses everyone until the player owns the tool.
class CanHarvestChecker_RequireTool : public IHarvestableChecker {
public:
    bool CanHarvest(HarvestSystem& system, HarvesterComponent&, HarvestableComponent&) override;

    Asset<InventoryModel_Tool> requireTool;

    REFLECT(CanHarvestChecker_RequireTool, IHarvestableChecker, requireTool)
};

} // namespace Borvale
