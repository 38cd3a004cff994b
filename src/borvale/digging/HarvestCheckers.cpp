/*
 * Decides whether a block may be dug: one check looks for a covering block, the other asks the
 * inventory. Neither looks at the harvester, so the player and the minions get the same answer.
 */
#include "borvale/digging/HarvestCheckers.h"

#include "borvale/data/BlockOf.h"
#include "borvale/data/assets/Items.h"
#include "engine/physics/Physics.h"
#include "venmora/ingame/harvest/HarvestSystem.h"

namespace Borvale {

bool CanHarvestChecker_Overlap::CanHarvest(HarvestSystem&, HarvesterComponent&, HarvestableComponent& block) {
    constexpr float Reach = 512;
    // That is a distance of 0.00001, so in effect only blocks at the same position count.
    constexpr float SameSpot = 1e-10f; // squared
    const Vector3 position = block.owner->transform->Position();
    return std::ranges::none_of(Physics::RaycastAll({position, Vector3(1)}, Reach), [&](const RaycastHit& hit) {
        if (SqrLength(hit.collider->transform->Position() - position) >= SameSpot) return false;
        // A block still stands while its break is announced, but it covers nothing any more.
        const HarvestableComponent* cover = BlockOf(*hit.collider);
        // CbCompletedHarvest passes the buried block on at that moment, when its cover has no
        // health left.
        return cover && cover->currentHealth > 0 &&
               std::ranges::any_of(checkTargets, [&](const auto& kind) { return *kind == *cover->data; });
    });
}

bool CanHarvestChecker_RequireTool::CanHarvest(HarvestSystem& system, HarvesterComponent&, HarvestableComponent&) {
    return system.gameEvent->onCheckHasInventoryItem(requireTool);
}

} // namespace Borvale
