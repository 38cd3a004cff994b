#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Asset.h"
#include "venmora/common/SelectableReference.h"
#include "venmora/ingame/harvest/HarvestPlugins.h"

namespace Venmora::Ingame {

// A kind of block.
class HarvestableData : public DataAsset {
public:
    using Callbacks = SelectableReferences<IHarvestableCBBase>;

    // Whether every checker agrees; they are asked in order, up to the first that does not.
    bool CanHarvest(HarvestSystem& system, HarvesterComponent& harvester, HarvestableComponent& block) const;

    // Each runs one list of callbacks, in order.
    void OnStartedHarvest(HarvestSystem& system, HarvesterComponent& harvester, HarvestableComponent& block) const;
    void OnHarvesting(HarvestSystem& system, HarvesterComponent& harvester, HarvestableComponent& block) const;
    void OnEndHarvest(HarvestSystem& system, HarvesterComponent& harvester, HarvestableComponent& block) const;
    void OnCompletedHarvest(HarvestSystem& system, HarvesterComponent& harvester, HarvestableComponent& block) const;

    bool operator==(const HarvestableData& other) const { return id == other.id; }

    std::string id;
    float maxHealth = 0;
    Color healthBarColor; // of the trailing fill
    SelectableReferences<IHarvestableChecker> canHarvestCheckers;
    Callbacks cbStartHarvest;
    Callbacks cbHarvesting; // on every hit, the last included
    Callbacks cbEndHarvest;
    Callbacks cbCompletedHarvest;

    REFLECT(HarvestableData, DataAsset, id, maxHealth, healthBarColor, canHarvestCheckers, cbStartHarvest, cbHarvesting,
            cbEndHarvest, cbCompletedHarvest)
};

} // namespace Venmora::Ingame
