/*
 * Connects hub events to the inventory presenter. Adding items is a plain subscription, while the
 * two queries and consuming are provided, as their callers need an answer. Both operations that
 * change the stock ask for a save afterwards, and the queries do not.
 */
#include "borvale/upgrades/InventoryControllSystem.h"

#include "venmora/ecs/hub/GameEvent.h"
#include "venmora/outgame/item/InventoryPresenter.h"

namespace Borvale {

void InventoryControllSystem::SetupEvents() {
    gameEvent->onGetInventoryItem.Subscribe(this, &InventoryControllSystem::OnGetInventoryItem);
    gameEvent->onCheckHasInventoryItem.Provide(this, &InventoryControllSystem::OnCheckHasInventoryItem);
    gameEvent->onCheckInventoryItemAmount.Provide(this, &InventoryControllSystem::OnCheckInventoryItemAmount);
    gameEvent->onConsumeInventoryItem.Provide(this, &InventoryControllSystem::OnConsumeInventoryItem);
}

void InventoryControllSystem::OnGetInventoryItem(const Model& model, int amount) {
    inventoryPresenter->Add(*model, amount);
    gameEvent->onForceSave();
}

bool InventoryControllSystem::OnCheckHasInventoryItem(const Model& model) const {
    return inventoryPresenter->HasItem(*model);
}

int InventoryControllSystem::OnCheckInventoryItemAmount(const Model& model) const {
    return inventoryPresenter->GetItemAmount(*model);
}

bool InventoryControllSystem::OnConsumeInventoryItem(const Model& model, int amount) {
    // Any result other than Success is reported to the caller as false, and no save is asked for.
    if (inventoryPresenter->Consume(*model, amount) != InventoryConsumeResultCode::Success) return false;
    gameEvent->onForceSave();
    return true;
}

} // namespace Borvale
