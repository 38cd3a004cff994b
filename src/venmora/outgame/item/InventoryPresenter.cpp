/*
 * Forwards inventory reads and changes to the shared item record, which decides whether they
 * succeed, and keeps a view whose pattern cell it switches off. Adding and consuming do not
 * refresh that view.
 */
#include "venmora/outgame/item/InventoryPresenter.h"

#include "engine/scene/GameObject.h"
#include "venmora/outgame/item/InventoryItemView.h"
#include "venmora/outgame/item/InventoryView.h"
#include "venmora/outgame/item/ItemSaveData.h"

namespace Venmora::OutGame::Item {

InventoryPresenter::InventoryPresenter(std::shared_ptr<ItemSaveData> itemSaveData, InventoryView* view)
    : itemSaveData(std::move(itemSaveData)) {
    // Without a view the presenter still works on the record alone.
    if (view) SetupView(*view);
}

InventoryFlowResultCode InventoryPresenter::Add(const InventoryItemModel& itemModel, int amount) {
    return itemSaveData->FlowInventoryItem(itemModel, amount);
}

InventoryConsumeResultCode InventoryPresenter::Consume(const InventoryItemModel& itemModel, int amount) {
    return itemSaveData->TryConsumeInventoryItem(itemModel, amount);
}

int InventoryPresenter::GetItemAmount(const InventoryItemModel& itemModel) const {
    return itemSaveData->GetInventoryItemCount(itemModel);
}

void InventoryPresenter::SetupView(InventoryView& view) {
    inventoryView = view;
    // The view must have its pattern cell set by now, since it is dereferenced here.
    view.inventoryItemViewBase->gameObject->SetActive(false);
}

} // namespace Venmora::OutGame::Item
