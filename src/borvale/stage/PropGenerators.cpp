/*
 * Places props on cells, with one generator for each way of placing. A generator checks whether
 * the prop is wanted, places a copy of the template, fills in its id or key and then announces the
 * entity through onSpawnedEntity. The announcement comes after the filling in, so that listeners
 * meet a finished prop. Props held in a block or in snow both go through Seal, which also decides
 * whether they are released at once.
 */
#include "borvale/stage/PropGenerators.h"

#include "borvale/data/components/FieldItemComponent.h"
#include "borvale/data/components/SealedInBlockTargetComponent.h"
#include "borvale/data/components/TreasureBoxComponent.h"
#include "borvale/data/save/BorvaleSaveData.h"
#include "borvale/stage/DynamicStageGenerateSystem.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "venmora/common/VectorExtensions.h"
#include "venmora/ingame/harvest/HarvestableComponent.h"
#include "venmora/outgame/item/InventoryItemModel.h"

namespace Borvale {

namespace {

// Reads the template's own component list, so the item is known before any copy is placed. A
// template without a FieldItemComponent ends in Fail.
Asset<InventoryItemModel> ItemOf(const Template<>& prefab) {
    for (const auto& component : prefab->RequireComponent<EntityComponent>().components)
        if (const auto* item = dynamic_cast<const FieldItemComponent*>(component.get()))
            return item->getItemData.As<InventoryItemModel>();
    Fail("{} is no field item", prefab->name);
}

// Announces the prop as held in the block, or frees it at once. A broken block is never named: its pool lends it to
// other cells.
void Seal(GameEvent& gameEvent, Entity& prop, std::string id, const Entity& block, bool wasFreed) {
    auto& sealed = prop.Get<SealedInBlockTargetComponent>();
    const bool isHeld = block.isAlive && !wasFreed;
    sealed.id = std::move(id);
    if (isHeld) sealed.sealingBlockEC = block.gameObject->RequireComponent<EntityComponent>();
    gameEvent.onSpawnedEntity(prop);
    // The release follows the spawn announcement, so listeners have heard of the entity before
    // they are told that it is free.
    if (!isHeld) gameEvent.onForcedReleaseSealedEntity(sealed);
}

} // namespace

void DynPropGenerate_SimpleSpawn::GenerateProp(DynamicStageGenerateSystem& system, const Template<>& prefab,
                                               const GenerateUsingDatas& cell) const {
    // The inner draw is the upper limit of the outer one, so small turns come up more often than
    // large ones: an inner 90 leaves 0 to 90.
    const float angle = isRandomRot ? Random::Range(0.0f, Random::Range(0.0f, 360.0f)) : 0;
    const GameObject& prop = Place(prefab, cell.position + spawnPosOffset, AngleAxis(angle, Axis::Up));
    if (prop.GetComponent<EntityComponent>()) system.gameEvent->onSpawnedEntity(EntityOf(prop));
}

void DynPropGenerate_TreasureChest::GenerateProp(DynamicStageGenerateSystem& system, const Template<>& prefab,
                                                 const GenerateUsingDatas& cell) const {
    Entity& chest = EntityOf(Place(prefab, cell.position));
    chest.Get<TreasureBoxComponent>().saveKey = NumberedId(cell.propNumber);
    system.gameEvent->onSpawnedEntity(chest);
}

void DynPropGenerate_FieldInventoryItem::GenerateProp(DynamicStageGenerateSystem& system, const Template<>& prefab,
                                                      const GenerateUsingDatas& cell) const {
    const Asset<InventoryItemModel> item = ItemOf(prefab);
    // Checked before placing, so a full inventory leaves nothing behind. With a maximum of 5, a
    // player holding 5 gets no prop and one holding 4 does.
    if (system.gameEvent->onCheckInventoryItemAmount(item) >= item->maxCount()) return;

    Entity& prop = EntityOf(Place(prefab, cell.position + spawnPosOffset));
    // The prop number sets apart the copies of one template: number 3 appends "_3" to the
    // template's id.
    prop.Get<FieldItemComponent>().id += fmt::format("_{}", cell.propNumber);
    system.gameEvent->onSpawnedEntity(prop);
}

void DynPropGenerate_SealedObject::GenerateProp(DynamicStageGenerateSystem& system, const Template<>& prefab,
                                                const GenerateUsingDatas& cell) const {
    if (!cell.block) return Log::Error("[DynPropGenerate_SealedObject] Block is null");
    auto* block = cell.block->GetComponent<EntityComponent>();
    const auto* harvestable = block ? block->ToEntity().GetComponent<HarvestableComponent>() : nullptr;
    const auto isItsKind = [&](const Asset<HarvestableData>& kind) { return *kind == *harvestable->data; };
    // The null test has to come first, as isItsKind reads through harvestable.
    if (!harvestable || std::ranges::none_of(sealableBlocks, isItsKind))
        return Log::Error("[DynPropGenerate_SealedObject] Block is not sealable");

    const std::string id = NumberedId(cell.propNumber);
    const auto* saved = FindById(system.borvaleSaveData->sealedInBlockTargetDatas, id);
    // A prop with no saved record counts as not yet freed. Once collected it is skipped, or with
    // alwaysSpawn placed again and released by Seal straight away.
    const bool wasFreed = saved && saved->collected;
    if (wasFreed && !alwaysSpawn) return;

    const Quaternion rotation = rotationRandomize ? QuatenionExtensions::GetRandomizeQuaternion() : Quaternion();
    Entity& prop = EntityOf(Place(prefab, cell.position + spawnPosOffset, rotation));
    Seal(*system.gameEvent, prop, id, block->ToEntity(), wasFreed);
}

void DynPropGenerate_AxeOnSnow::GenerateProp(DynamicStageGenerateSystem& system, const Template<>& prefab,
                                             const GenerateUsingDatas& cell) const {
    if (!cell.snowBlock || system.gameEvent->onCheckHasInventoryItem(targetModel)) return;
    Entity& prop = EntityOf(Place(prefab, cell.position + spawnPosOffset));
    // The id carries no prop number, so axes on different cells share it. Owning the item, not a
    // saved record, is what stops the axe; snow that is no longer alive still frees it at once.
    Seal(*system.gameEvent, prop, Identifier(), EntityOf(*cell.snowBlock), false);
}

} // namespace Borvale
