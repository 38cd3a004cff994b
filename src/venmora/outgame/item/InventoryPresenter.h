/*
 * Declares the access to the inventory part of the item record, which it co-owns, along with an
 * optional view.
 */
#pragma once

#include "engine/base/Ref.h"
#include "venmora/outgame/item/InventoryResultCodes.h"

namespace Venmora::OutGame::Item {

class InventoryItemModel;
class InventoryView;
class ItemSaveData;

// Reads and changes the player's inventory.
class InventoryPresenter {
public:
    explicit InventoryPresenter(std::shared_ptr<ItemSaveData> itemSaveData, InventoryView* view = nullptr);

    InventoryFlowResultCode Add(const InventoryItemModel& itemModel, int amount);
    InventoryConsumeResultCode Consume(const InventoryItemModel& itemModel, int amount);
    // An item that was never gained counts as 0, so it answers false like one that is used up.
    bool HasItem(const InventoryItemModel& itemModel) const { return GetItemAmount(itemModel) > 0; }
    int GetItemAmount(const InventoryItemModel& itemModel) const;

    // Keeps the view and hides its pattern cell.
    void SetupView(InventoryView& view);

    Ref<InventoryView> inventoryView;

private:
    // ItemPresenter gives the same record to its CurrencyPresenter.
    std::shared_ptr<ItemSaveData> itemSaveData;
};

} // namespace Venmora::OutGame::Item
