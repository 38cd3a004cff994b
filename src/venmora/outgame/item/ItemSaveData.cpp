/*
 * Keeps amounts by item id and applies gains and spending to them. A pending currency amount is
 * added to the stored total at once and also noted as pending; the balance is the total less that
 * note, so the amount is saved but cannot be spent. Sums are made in 64 bits and clamped to int
 * when stored.
 */
#include "venmora/outgame/item/ItemSaveData.h"

#include "venmora/outgame/item/CurrencyModel.h"
#include "venmora/outgame/item/InventoryItemModel.h"

namespace Venmora::OutGame::Item {
namespace {

int Saturated(int64_t amount) {
    return static_cast<int>(
        std::clamp<int64_t>(amount, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void AddTo(SerializableDictionary<std::string, int>& amounts, const std::string& id, int64_t change) {
    // The 64-bit change widens the whole sum, so 2147483647 + 1 is clamped instead of overflowing.
    amounts.SetElement(id, Saturated(amounts[id] + change));
}

} // namespace

int ItemSaveData::GetCurrencyCount(const CurrencyModel& model) const {
    // With 150 stored and 50 of it pending, the balance is 100.
    return Saturated(int64_t{currencies[model.id]} - pendingCurrencies[model.id]);
}

bool ItemSaveData::CanConsumeCurrency(const CurrencyModel& model, int amount) const {
    return currencies.ContainsKey(model.id) && GetCurrencyCount(model) >= amount;
}

bool ItemSaveData::TryConsumeCurrency(const CurrencyModel& model, int amount) {
    if (!CanConsumeCurrency(model, amount)) return false;
    // Widened before it is negated, because the lowest int has no positive counterpart in int.
    AddTo(currencies, model.id, -int64_t{amount});
    return true;
}

void ItemSaveData::FlowCurrency(const CurrencyModel& model, int amount) {
    AddTo(currencies, model.id, amount);
}

int ItemSaveData::FlowPendingCurrency(const CurrencyModel& model, int amount) {
    const int before = currencies[model.id];
    FlowCurrency(model, amount);
    // At 2147483600 a gain of 100 is clamped and only 47 fits. Holding back the full 100 would
    // take 53 from the balance until the release.
    const int fitted = currencies[model.id] - before;
    AddTo(pendingCurrencies, model.id, fitted);
    return fitted;
}

void ItemSaveData::ReleasePendingCurrency(const std::string& id, int amount) {
    AddTo(pendingCurrencies, id, -int64_t{amount});
}

int ItemSaveData::GetInventoryItemCount(const InventoryItemModel& model) const {
    return inventoryItems[model.id];
}

InventoryFlowResultCode ItemSaveData::FlowInventoryItem(const InventoryItemModel& model, int amount) {
    const auto* held = inventoryItems.GetElement(model.id);
    // Refuses the whole amount, not just the excess: with 8 held of at most 10, a gain of 3
    // changes nothing.
    if (held && int64_t{held->value} + amount > model.maxCount()) return InventoryFlowResultCode::InventoryFull;
    AddTo(inventoryItems, model.id, amount);
    return InventoryFlowResultCode::Success;
}

InventoryConsumeResultCode ItemSaveData::TryConsumeInventoryItem(const InventoryItemModel& model, int amount) {
    const auto* held = inventoryItems.GetElement(model.id);
    if (!held || held->value < amount) return InventoryConsumeResultCode::NotEnoughItem;
    // An item that is used up loses its entry, so its next gain counts as a first one again.
    if (held->value == amount)
        inventoryItems.RemoveKey(model.id);
    else
        AddTo(inventoryItems, model.id, -int64_t{amount});
    return InventoryConsumeResultCode::Success;
}

std::shared_ptr<ISaveData> ItemSaveData::CopyWhilePreservingPersistentData() const {
    const auto isPersistent = [](const auto& entry) {
        return std::ranges::count(persistentCurrencyIDs, entry.key) > 0;
    };
    auto copy = std::make_shared<ItemSaveData>();
    // What is pending is not copied as such, so a persistent amount still on its way counts in the
    // copy's balance at once.
    for (const auto* entry : currencies.FindAllElement(isPersistent)) copy->currencies.Add(*entry);
    for (const auto& entry : inventoryItems.elementList) copy->inventoryItems.Add(entry);
    return copy;
}

} // namespace Venmora::OutGame::Item
