/*
 * Hands each stage of a dig to the plug-ins that a kind of block lists in its data. CanHarvest
 * puts the question to the checkers, while the four event methods share Run and differ only in the
 * list they pass it. Nothing is kept here between calls: the methods are const, and what changes
 * lies in the system, harvester and block that are handed through.
 */
#include "venmora/ingame/harvest/HarvestableData.h"

#include <algorithm>

namespace Venmora::Ingame {

namespace {

void Run(const HarvestableData::Callbacks& callbacks, HarvestSystem& system, HarvesterComponent& harvester,
         HarvestableComponent& block) {
    for (IHarvestableCBBase& callback : callbacks) callback.OnHarvestableActCallback(system, harvester, block);
}

} // namespace

bool HarvestableData::CanHarvest(HarvestSystem& system, HarvesterComponent& harvester,
                                 HarvestableComponent& block) const {
    // With no checkers listed the answer is yes, since all_of holds for an empty list.
    return std::ranges::all_of(
        canHarvestCheckers, [&](IHarvestableChecker& checker) { return checker.CanHarvest(system, harvester, block); });
}

void HarvestableData::OnStartedHarvest(HarvestSystem& system, HarvesterComponent& harvester,
                                       HarvestableComponent& block) const {
    Run(cbStartHarvest, system, harvester, block);
}

void HarvestableData::OnHarvesting(HarvestSystem& system, HarvesterComponent& harvester,
                                   HarvestableComponent& block) const {
    Run(cbHarvesting, system, harvester, block);
}

void HarvestableData::OnEndHarvest(HarvestSystem& system, HarvesterComponent& harvester,
                                   HarvestableComponent& block) const {
    Run(cbEndHarvest, system, harvester, block);
}

void HarvestableData::OnCompletedHarvest(HarvestSystem& system, HarvesterComponent& harvester,
                                         HarvestableComponent& block) const {
    Run(cbCompletedHarvest, system, harvester, block);
}

} // namespace Venmora::Ingame
