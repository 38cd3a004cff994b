/*
 * Handles buying, levelling and picking up upgradable items. Levels live in the save record, while
 * ownership is a count in the item save data, so an item can have a level entry without being
 * owned. Preloading creates the level entries, fills the cards and applies the effects of owned
 * items. After that a click on a card pays, then unlocks or upgrades, and a pick-up in the field
 * refreshes the cards and applies the item. The effects go through ApplyUpgrade, which reads the
 * level back from the record.
 */
#include "borvale/upgrades/InventoryItemUpgradeSystem.h"

#include "borvale/data/assets/NearestLevel.h"
#include "borvale/data/save/BorvaleSaveData.h"
#include "borvale/upgrades/RewardWindows.h"
#include "borvale/upgrades/ToolUpgradeButton.h"
#include "engine/base/Log.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"
#include "venmora/ecs/hub/GameEvent.h"
#include "venmora/ecs/system/EntityManager.h"
#include "venmora/ingame/combat/HitpointComponent.h"
#include "venmora/ingame/human/PlayerGroup.h"
#include "venmora/outgame/item/ItemSaveData.h"

namespace Borvale {
namespace {

// Empty for any other kind of pick-up.
Asset<UpgradableInventoryItem> UpgradableOf(const FieldItemComponent& fieldItem) {
    return fieldItem.getItemData.As<UpgradableInventoryItem>();
}

} // namespace

InventoryItemUpgradeSystem::InventoryItemUpgradeSystem(
    std::shared_ptr<ItemSaveData> itemSaveData, std::shared_ptr<BorvaleSaveData> record,
    const BV_ResourceData& resources, Asset<AudioClip> newToolGetSound, Asset<AudioClip> toolUpgradeSound,
    std::function<NewToolGetWindow*()> openWindow, std::function<void()> closeWindow)
    : itemSaveData(std::move(itemSaveData)),
      record(std::move(record)),
      implementedUpgradableInventoryItems(resources.implementedUpgradableInventoryItems),
      newToolGetSound(std::move(newToolGetSound)),
      toolUpgradeSound(std::move(toolUpgradeSound)),
      OpenNewToolGetWindow(std::move(openWindow)),
      CloseNewToolGetWindow(std::move(closeWindow)) {}

void InventoryItemUpgradeSystem::SetupEvents() {
    gameEvent->onSpawnedEntity.Subscribe(this, &InventoryItemUpgradeSystem::CheckCollectedFieldTool);
    gameEvent->onPreloadedGame.Subscribe(this, &InventoryItemUpgradeSystem::OnPreloadedGame);
    gameEvent->onGetFieldItem.Subscribe(this, &InventoryItemUpgradeSystem::OnGetFieldItem);
    gameEvent->onChangedCurrencyAmount.Subscribe(this, [this](const Asset<CurrencyModel>&) {
        // A hidden sheet can be skipped, since onShown refreshes its buttons when it opens.
        if (canvas1->isShow()) UpdateButtonsInteractable();
    });
    gameEvent->GetUpgradableItemCurrentLevel.Provide(this, &InventoryItemUpgradeSystem::GetUpgradableItemCurrentLevel);
    canvas1->onShown.Subscribe(this, &InventoryItemUpgradeSystem::UpdateButtonsInteractable);
}

void InventoryItemUpgradeSystem::OnPreloadedGame() {
    // Comes first, because the cards and effects below read their levels from these entries, and a
    // missing one would read as -1.
    for (const auto& item : implementedUpgradableInventoryItems) FindOrAddById(record->toolUpgradeDatas, item.type->id);
    for (const Card& card : canvas1->buttonDatas) SetupButton(card);
    for (const auto& item : implementedUpgradableInventoryItems)
        if (gameEvent->onCheckHasInventoryItem(item.type)) ApplyUpgrade(item.type);
    // The player has just spawned at full health, and the clothes it wears are part of that.
    auto& hitpoints = entityManager->RequireFirst<PlayerGroup>().entity->Get<HitpointComponent>();
    hitpoints.currentHP = hitpoints.maxHP;
}

void InventoryItemUpgradeSystem::CheckCollectedFieldTool(Entity& entity) const {
    const auto* fieldItem = entity.GetComponent<FieldItemComponent>();
    if (!fieldItem) return;
    if (const Upgradable item = UpgradableOf(*fieldItem); item && Owns(item)) gameEvent->onRemovedEntity(entity);
}

// Does not add the item to the inventory itself; it refreshes the matching cards, opens the window
// and applies the current level.
void InventoryItemUpgradeSystem::OnGetFieldItem(const FieldItemComponent& fieldItem) {
    const Upgradable item = UpgradableOf(fieldItem);
    if (!item) return;
    for (const Card& card : canvas1->buttonDatas)
        if (IsSameItem(card.targetType->type, item)) SetupButton(card);
    UpdateButtonsInteractable();
    ShowNewToolGetWindow(*item);
    ApplyUpgrade(item);
}

int InventoryItemUpgradeSystem::GetUpgradableItemCurrentLevel(const Upgradable& item) const {
    const auto* saved = FindById(record->toolUpgradeDatas, item->id);
    if (!saved) return -1;
    const AInventoryItemUpgradeDefinition* definition = DefinitionOf(item);
    // Fits a saved level to the present table: with five levels, 0 to 4, a saved 7 reads as 4. The
    // save itself is left as it is.
    return definition ? NearestLevel(saved->level, definition->maxLevel()) : saved->level;
}

const AInventoryItemUpgradeDefinition* InventoryItemUpgradeSystem::DefinitionOf(const Upgradable& item) const {
    for (const auto& each : implementedUpgradableInventoryItems)
        if (IsSameItem(each.type, item)) return each.upgradeDefinition.Get();
    return nullptr;
}

bool InventoryItemUpgradeSystem::Owns(const Upgradable& item) const {
    return itemSaveData->GetInventoryItemCount(*item) > 0;
}

// Reads the level afresh, so it has to be called again for a card whenever its item is gained or
// upgraded.
void InventoryItemUpgradeSystem::SetupButton(const Card& card) {
    card.button->SetData(*itemSaveData, card.targetType, GetUpgradableItemCurrentLevel(card.targetType->type),
                         [this, card](ToolUpgradeButton&) { OnClickedUpgradeButton(card); });
}

void InventoryItemUpgradeSystem::UpdateButtonsInteractable() const {
    for (const Card& card : canvas1->buttonDatas) card.button->UpdateInteractable(*itemSaveData);
}

void InventoryItemUpgradeSystem::OnClickedUpgradeButton(const Card& card) {
    const Upgradable& item = card.targetType->type;
    const bool isOwned = Owns(item);
    // An item not yet owned is bought at level 0, whose price is that of the item. An owned one at
    // level 2 asks for 3. At the top of the table there is no next level, and the click does
    // nothing.
    const auto* next = card.targetType->GetUpgradeData(isOwned ? GetUpgradableItemCurrentLevel(item) + 1 : 0);
    if (!next) return;
    if (!TryPay(next->requireCurrencies))
        return Log::Error(
            "[AutoChangeToolSystem.OnClickedUpgradeButton] 通貨が不足している状態でアプグレボタンが押されました");

    if (isOwned) {
        gameEvent->onPlaySoundBV(toolUpgradeSound);
        UpgradeTool(item);
    } else {
        UnlockTool(item);
    }
    SetupButton(card);
    UpdateButtonsInteractable();
}

bool InventoryItemUpgradeSystem::TryPay(const CurrencyTakeData& price) const {
    // All parts are checked before any is taken: if 100 of one currency and 5 of another are due
    // and the player has 100 and 4, the first stays untouched. An empty price always succeeds.
    for (const auto& [currency, amount] : price.Requirements().elementList)
        if (!itemSaveData->CanConsumeCurrency(*currency, amount)) return false;
    for (const auto& [currency, amount] : price.Requirements().elementList)
        gameEvent->onConsumeCurrency(currency, amount);
    return true;
}

void InventoryItemUpgradeSystem::UnlockTool(const Upgradable& target) {
    // The item is counted before the event goes out, so listeners that ask find it already owned.
    itemSaveData->FlowInventoryItem(*target, 1);
    gameEvent->onUnlockedInventoryItem(target);
    ShowNewToolGetWindow(*target);
    ApplyUpgrade(target);
}

void InventoryItemUpgradeSystem::UpgradeTool(const Upgradable& target) {
    const int level = GetUpgradableItemCurrentLevel(target) + 1;
    // Must be written before ApplyUpgrade, which looks the level up again and would otherwise
    // apply the old one.
    FindOrAddById(record->toolUpgradeDatas, target->id).level = level;
    gameEvent->onUpgradedInventoryItem(target);
    ApplyUpgrade(target);
}

void InventoryItemUpgradeSystem::ApplyUpgrade(const Upgradable& target) {
    const AInventoryItemUpgradeDefinition* definition = DefinitionOf(target);
    const auto* data = definition ? definition->GetUpgradeData(GetUpgradableItemCurrentLevel(target)) : nullptr;
    // The marker is no base of AUpgradeData, so this casts across to it at run time. An unknown
    // item, a missing level and a level without the marker all give null and apply nothing.
    if (dynamic_cast<const AInventoryItemUpgradeDefinition::IImmediatelyApply*>(data))
        data->Apply(*this, *entityManager->RequireFirst<PlayerGroup>().entity);
}

void InventoryItemUpgradeSystem::ShowNewToolGetWindow(const UpgradableInventoryItem& tool) {
    const Ref<NewToolGetWindow> window = OpenNewToolGetWindow();
    window->contentRoot.toolImage->sprite = tool.sprite;
    window->contentRoot.toolNameText->SetText(tool.itemName);
    // The closing function is handed over with the footer button, so the window is not closed
    // here.
    PauseForReward(*this, newToolGetSound, *window->footerRoot.button, CloseNewToolGetWindow);
}

} // namespace Borvale
