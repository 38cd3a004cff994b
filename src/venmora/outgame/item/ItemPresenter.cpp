/*
 * Builds the currency and inventory presenters over one shared ItemSaveData, so that changes
 * through either land in the same record. Both start without views.
 */
#include "venmora/outgame/item/ItemPresenter.h"

#include "venmora/core/CoreSettingsInstance.h"
#include "venmora/core/save/SaveData.h"
#include "venmora/outgame/item/ItemSaveData.h"

namespace Venmora::OutGame::Item {

void ItemPresenter::Initialize(const CoreSettingsInstance& settingsInstance) {
    const auto record = settingsInstance.saveData->GetSaveData<ItemSaveData>();
    currencyPresenter = std::make_shared<CurrencyPresenter>(record);
    inventoryPresenter = std::make_shared<InventoryPresenter>(record);
}

} // namespace Venmora::OutGame::Item
