/*
 * Carries an upgrade level over to the entity's components, as a replaceable buff for boots and
 * tools and as a plain number for clothes.
 */
#include "borvale/upgrades/UpgradeDefinitions.h"

#include "borvale/data/components/ToolUserComponent.h"
#include "venmora/ingame/combat/HitpointComponent.h"
#include "venmora/ingame/harvest/HarvesterComponent.h"
#include "venmora/ingame/movement/MoveComponent.h"

namespace Borvale {

void BootsUpgradeDefinition::UpgradeData::Apply(AGameSystem&, Entity& calledEntity) const {
    // The buff is replaced by its type, so a new level supersedes the former one of this table
    // instead of stacking on it.
    calledEntity.Get<MoveComponent>().moveSpeed.ReplaceBuff<BuffEffector>(moveSpeed);
}

void ClothesUpgradeDefinition::UpgradeData::Apply(AGameSystem&, Entity& calledEntity) const {
    calledEntity.Get<HitpointComponent>().maxHP = maxHP;
}

void ToolUpgradeDefinition::UpgradeData::Apply(AGameSystem&, Entity& calledEntity) const {
    // Neither mineSpeed nor efficency is read here, so an outdated base value would be passed on
    // as it is.
    const auto& user = calledEntity.Get<ToolUserComponent>();
    auto& harvester = calledEntity.Get<HarvesterComponent>();
    harvester.harvestPower.ReplaceBuff<BuffEffector>(user.toolBasePower);
    harvester.harvestSpeed.ReplaceBuff<BuffEffector>(user.toolBaseSpeed);
}

} // namespace Borvale
