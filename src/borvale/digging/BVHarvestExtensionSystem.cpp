/*
 * Ties digging to tools, save data and minions by way of the harvest events. Around a harvest, the
 * harvester's power and speed are recomputed from the saved level of its tool. A block's health is
 * taken from the save when it spawns and written back after harvesting. When a block breaks, its
 * harvesters are passed on: to the block that lay under snow if there is one, otherwise the
 * minions go to a block that the player is on.
 */
#include "borvale/digging/BVHarvestExtensionSystem.h"

#include "borvale/data/BlockOf.h"
#include "borvale/data/World.h"
#include "borvale/data/assets/NearestLevel.h"
#include "borvale/data/components/GridSnappingComponent.h"
#include "borvale/data/components/ToolUserComponent.h"
#include "borvale/data/save/BorvaleSaveData.h"
#include "borvale/upgrades/UpgradeDefinitions.h"
#include "engine/base/Log.h"
#include "engine/physics/Physics.h"
#include "venmora/ingame/assign/AssignComponents.h"
#include "venmora/ingame/human/PlayerGroup.h"

namespace Borvale {

namespace {

// Divides the power of a harvester without player input: a tool's power of 6 becomes 2. The speed
// stays the same.
constexpr float MinionWeakness = 3;

// Null when the tables or the save have none for it. A saved level that the table lacks counts as the nearest.
const ToolUpgradeDefinition::UpgradeData* LevelOf(const InventoryModel_Tool& tool, const BV_ResourceData& resources,
                                                  BorvaleSaveData& record) {
    const auto* saved = FindById(record.toolUpgradeDatas, tool.id);
    for (const auto& [item, table] : resources.implementedUpgradableInventoryItems) {
        if (!saved || !item.As<InventoryModel_Tool>() || item->id != tool.id) continue;
        const int level = NearestLevel(saved->level, table->maxLevel());
        // The cast gives null when the table holds another kind of upgrade, which the caller
        // reports like a missing level.
        return dynamic_cast<const ToolUpgradeDefinition::UpgradeData*>(table->GetUpgradeData(level));
    }
    return nullptr;
}

// Rounded up, since 0 means broken.
int HealthToSave(float health) {
    // A health of 0.4 is saved as 1, so the block survives a reload; cutting off the fraction
    // would save it as broken.
    return static_cast<int>(std::ceil(health));
}

} // namespace

void BVHarvestExtensionSystem::SetupEvents() {
    // The override replaces the base version, whose own setup runs only through this call.
    HarvestSystem::SetupEvents();
    gameEvent->cbPreHarvesting.Subscribe(this, &BVHarvestExtensionSystem::CalculateFinalEfficiency);
    gameEvent->cbStartedHarvest.Subscribe(this, &BVHarvestExtensionSystem::CalculateFinalEfficiency);
    gameEvent->cbCompletedHarvest.Subscribe(this, &BVHarvestExtensionSystem::CbCompletedHarvest);
    gameEvent->cbFastTraveled.Subscribe(this, &BVHarvestExtensionSystem::ForceStopPlayerHarvest);
    gameEvent->onSpawnedEntity.Subscribe(this, &BVHarvestExtensionSystem::Load);
    gameEvent->cbPostHarvesting.Subscribe(this, &BVHarvestExtensionSystem::Save);
}

void BVHarvestExtensionSystem::CalculateFinalEfficiency(HarvestableComponent&, HarvesterComponent& harvester) {
    Entity& entity = *harvester.owner;
    auto* user = entity.GetComponent<ToolUserComponent>();
    if (!user || !user->currentUsingTool) return;
    const auto* level = LevelOf(*user->currentUsingTool, *resources, *borvaleSaveData);
    // With no level found, the harvester keeps the power and speed it had.
    if (!level) return Log::Error("[AutoChangeToolSystem.OnStartCollectResource] アプグレデータが取得できませんでした");

    user->toolBaseSpeed = level->mineSpeed;
    user->toolBasePower = static_cast<float>(level->efficency);
    // Divides the value just assigned from the level, so repeated calls do not weaken a minion
    // further.
    if (!entity.Has<PlayerInputCompoennt>()) user->toolBasePower /= MinionWeakness;
    harvester.harvestPower.baseValue = user->toolBasePower;
    harvester.harvestSpeed.baseValue = user->toolBaseSpeed;
    // The level's own effects and the collection buff come last, when the entity already has its
    // new base values.
    level->Apply(*this, entity);
    gameEvent->onApplyCollectionItemsBuff(nullptr, entity);
}

void BVHarvestExtensionSystem::Load(Entity& entity) const {
    if (!entity.Has<GridSnappingComponent, HarvestableComponent>()) return;
    auto& block = entity.Get<HarvestableComponent>();
    BlockSaveDataElement& saved = borvaleSaveData->blockSaveData[entity.Get<GridSnappingComponent>().position];
    // isDirty marks an entry that already holds a health. Otherwise the maximum is stored, rounded
    // up (4.5 as 5), and the block keeps the health it spawned with.
    if (saved.isDirty)
        block.currentHealth = static_cast<float>(saved.remainHealth);
    else
        saved = {.isDirty = true, .remainHealth = HealthToSave(block.data->maxHealth)};
    // A block that was saved as broken is taken out again as soon as it spawns.
    if (saved.IsBroken()) gameEvent->onRemovedEntity(entity);
}

void BVHarvestExtensionSystem::Save(HarvestableComponent& block, HarvesterComponent&) const {
    if (const auto* grid = block.owner->GetComponent<GridSnappingComponent>())
        borvaleSaveData->blockSaveData[grid->position].remainHealth = HealthToSave(block.currentHealth);
}

void BVHarvestExtensionSystem::CbCompletedHarvest(HarvestableComponent& broken, const Harvesters& harvesters) const {
    // Those who dig directly start on the buried block at once, then the minions are offered it.
    // Only if none of them may dig there does the search go on to the player's blocks.
    if (HarvestableComponent* buried = BlockBuriedUnder(broken)) {
        for (HarvesterComponent* harvester : harvesters)
            if (harvester->directlyHarvestable) gameEvent->onStartHarvest(*harvester, *buried);
        if (SendMinions(harvesters, *buried)) return;
    }
    // Ends at the first block that some minion may dig, so the minions are offered one block and
    // not several.
    for (HarvestableComponent* block : PlayersBlocks())
        if (SendMinions(harvesters, *block)) return;
}

void BVHarvestExtensionSystem::ForceStopPlayerHarvest(FastTravelPointComponent&) const {
    // PlayersBlocks returns a finished list, so releasing harvesters does not change the groups
    // while Foreach walks over them.
    for (HarvestableComponent* block : PlayersBlocks()) gameEvent->onForceReleaseAllHarvester(*block);
}

HarvestableComponent* BVHarvestExtensionSystem::BlockBuriedUnder(const HarvestableComponent& broken) const {
    constexpr float Height = 999;
    const HarvestableData& snow = *resources->blockType_Snow;
    if (*broken.data != snow) return nullptr;

    std::array<RaycastHit, 4> buffer;
    const Ray ray{broken.owner->transform->Position(), Axis::Up};
    // The ray runs upwards from the snow's own position. Colliders without a block and further
    // snow are passed over, and the buffer has room for four hits.
    for (const RaycastHit& hit : Physics::RaycastAll(ray, buffer, Height, LayerMask::Of(Layers::Block)))
        if (HarvestableComponent* block = BlockOf(*hit.collider); block && *block->data != snow) return block;
    return nullptr;
}

std::vector<HarvestableComponent*> BVHarvestExtensionSystem::PlayersBlocks() const {
    std::vector<HarvestableComponent*> blocks;
    const Entity* player = entityManager->GetFirst<PlayerGroup>();
    if (!player) return blocks;

    auto* digger = player->GetComponent<HarvesterComponent>();
    // Goes through the blocks' own lists of harvesters, so the player can turn up on more than one
    // block.
    entityManager->Foreach<HarvestableGroup>([&](HarvestableGroup& group) {
        if (std::ranges::count(group.data1->currentHarvesters.Items(), digger) > 0) blocks.push_back(&*group.data1);
    });
    return blocks;
}

// The assignment itself takes those who get a slot from their leader; the others go on following.
bool BVHarvestExtensionSystem::SendMinions(const Harvesters& harvesters, HarvestableComponent& block) const {
    Assignees minions;
    for (HarvesterComponent* harvester : harvesters) {
        auto* minion = harvester->owner->GetComponent<AssigneeComponent>();
        // An assignee that is also a leader is left out, as is one that the harvest check refuses
        // for this block.
        if (minion && !harvester->owner->Has<LeaderComponent>() && gameEvent->fncCheckHarvestable(*harvester, block))
            minions.push_back(minion);
    }
    if (minions.empty()) return false;

    // Required only at this point: with no minion to send, a missing player does not matter.
    auto& player = entityManager->RequireFirst<PlayerGroup>().entity->Get<AssignerComponent>();
    gameEvent->onForceAssign(player, minions, block.owner->Get<AssignTargetComponent>());
    return true;
}

} // namespace Borvale
