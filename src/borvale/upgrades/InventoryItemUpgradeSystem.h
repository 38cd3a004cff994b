#pragma once

#include "borvale/data/assets/BV_ResourceData.h"
#include "borvale/upgrades/ToolUpgradeCanvas.h"
#include "venmora/ecs/system/AGameSystem.h"
#include "venmora/ecs/system/ISystemUseUI.h"

namespace Venmora::OutGame::Item {
class ItemSaveData;
} // namespace Venmora::OutGame::Item

namespace Borvale {

class BorvaleSaveData;
class NewToolGetWindow;
struct CurrencyTakeData;

// Sells items and their levels on the upgrade sheet, keeps the levels in the save, and celebrates each new item.
class InventoryItemUpgradeSystem : public AGameSystem, public ISystemUseUI<ToolUpgradeCanvas> {
public:
    InventoryItemUpgradeSystem(std::shared_ptr<ItemSaveData> itemSaveData, std::shared_ptr<BorvaleSaveData> record,
                               const BV_ResourceData& resources, Asset<AudioClip> newToolGetSound,
                               Asset<AudioClip> toolUpgradeSound, std::function<NewToolGetWindow*()> openWindow,
                               std::function<void()> closeWindow);

    void SetupEvents() override;

private:
    using Upgradable = Asset<UpgradableInventoryItem>;
    using Card = ToolUpgradeCanvas::ToolUpgradeButtonInfo;

    void OnPreloadedGame();
    // An item that is owned does not lie in the field again.
    void CheckCollectedFieldTool(Entity& entity) const;
    void OnGetFieldItem(const FieldItemComponent& fieldItem);

    // The nearest level that its table has; -1 for an item that the save does not know.
    int GetUpgradableItemCurrentLevel(const Upgradable& item) const;
    // Null for an item that is not implemented.
    const AInventoryItemUpgradeDefinition* DefinitionOf(const Upgradable& item) const;
    bool Owns(const Upgradable& item) const;

    void SetupButton(const Card& card);
    void UpdateButtonsInteractable() const;
    void OnClickedUpgradeButton(const Card& card);
    // All of the price or, when the player is short of any part, nothing.
    bool TryPay(const CurrencyTakeData& price) const;

    void UnlockTool(const Upgradable& target);
    void UpgradeTool(const Upgradable& target);
    void ApplyUpgrade(const Upgradable& target);
    void ShowNewToolGetWindow(const UpgradableInventoryItem& tool);

    std::shared_ptr<ItemSaveData> itemSaveData;
    std::shared_ptr<BorvaleSaveData> record;
    std::vector<BV_ResourceData::ImplementedUpgradableInventoryItemData> implementedUpgradableInventoryItems;
    Asset<AudioClip> newToolGetSound;
    Asset<AudioClip> toolUpgradeSound;
    std::function<NewToolGetWindow*()> OpenNewToolGetWindow;
    std::function<void()> CloseNewToolGetWindow;
};

} // namespace Borvale
