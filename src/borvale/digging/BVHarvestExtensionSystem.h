#pragma once

#include "borvale/data/assets/BV_ResourceData.h"
#include "venmora/ingame/harvest/HarvestSystem.h"

namespace Borvale {

class BorvaleSaveData;

// Digging as the game has it: a hit is as strong as the tool's level, a block's health is kept in the save, and the
// minions of a broken block go on to the next.
class BVHarvestExtensionSystem : public HarvestSystem, public IBorvaleSystem {
public:
    BVHarvestExtensionSystem(Asset<BV_ResourceData> resources, std::shared_ptr<BorvaleSaveData> borvaleSaveData)
        : resources(std::move(resources)), borvaleSaveData(std::move(borvaleSaveData)) {}

    void SetupEvents() override;
    const BV_ResourceData& bvResourceData() const override { return *resources; }

private:
    using Harvesters = std::vector<HarvesterComponent*>;

    void CalculateFinalEfficiency(HarvestableComponent&, HarvesterComponent& harvester);
    void Load(Entity& entity) const;
    void Save(HarvestableComponent& block, HarvesterComponent&) const;
    void CbCompletedHarvest(HarvestableComponent& broken, const Harvesters& harvesters) const;
    void ForceStopPlayerHarvest(FastTravelPointComponent&) const;

    // The block that broken snow lays bare; null for any other.
    HarvestableComponent* BlockBuriedUnder(const HarvestableComponent& broken) const;
    // Those that the player digs or waits to.
    std::vector<HarvestableComponent*> PlayersBlocks() const;
    // Offers the block's free slots to the minions who may dig it. False when none may.
    bool SendMinions(const Harvesters& harvesters, HarvestableComponent& block) const;

    Asset<BV_ResourceData> resources;
    std::shared_ptr<BorvaleSaveData> borvaleSaveData;
};

} // namespace Borvale
