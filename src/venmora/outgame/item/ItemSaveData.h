#pragma once

#include "venmora/common/SerializableDictionary.h"
#include "venmora/core/save/ISaveData.h"
#include "venmora/outgame/item/InventoryResultCodes.h"

namespace Venmora::OutGame::Item {

class CurrencyModel;
class InventoryItemModel;

// How much of each item the player holds, by id. What was never gained reads as 0, and amounts saturate.
class ItemSaveData : public ISaveData, public IPersistentSaveData {
public:
    static constexpr std::array<std::string_view, 1> persistentCurrencyIDs{"token"};

    // What is pending counts for none of these three.
    int GetCurrencyCount(const CurrencyModel& model) const;
    // False, even for an amount of 0, when the currency was never gained.
    bool CanConsumeCurrency(const CurrencyModel& model, int amount) const;
    bool TryConsumeCurrency(const CurrencyModel& model, int amount);
    void FlowCurrency(const CurrencyModel& model, int amount);

    // Stores the amount but keeps it out of the balance until it is released. Returns as much of it as fitted.
    int FlowPendingCurrency(const CurrencyModel& model, int amount);
    void ReleasePendingCurrency(const std::string& id, int amount);

    int GetInventoryItemCount(const InventoryItemModel& model) const;
    // The first gain of an item is not held to its maximum.
    InventoryFlowResultCode FlowInventoryItem(const InventoryItemModel& model, int amount);
    InventoryConsumeResultCode TryConsumeInventoryItem(const InventoryItemModel& model, int amount);

    // Keeps the whole inventory and the persistent currencies.
    std::shared_ptr<ISaveData> CopyWhilePreservingPersistentData() const override;

    SerializableDictionary<std::string, int> currencies; // with what is pending
    SerializableDictionary<std::string, int> inventoryItems;

    REFLECT(ItemSaveData, (ISaveData, IPersistentSaveData), currencies, inventoryItems)

private:
    SerializableDictionary<std::string, int> pendingCurrencies;
};

} // namespace Venmora::OutGame::Item
