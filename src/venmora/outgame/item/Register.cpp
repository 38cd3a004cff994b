/*
 * Adds the concrete item types of this folder, and OutGameUtility, to the type registry.
 */
#include "venmora/outgame/item/Register.h"

#include "engine/scene/Register.h"
#include "venmora/outgame/OutGameUtility.h"
#include "venmora/outgame/item/CurrencyModel.h"
#include "venmora/outgame/item/CurrencyView.h"
#include "venmora/outgame/item/InventoryItemModel.h"
#include "venmora/outgame/item/InventoryItemView.h"
#include "venmora/outgame/item/InventoryView.h"
#include "venmora/outgame/item/ItemPresenter.h"
#include "venmora/outgame/item/ItemSaveData.h"

namespace Venmora {

void RegisterItemTypes(TypeRegistry& types) {
    // OutGameUtility finds its presenters among the registered types, so ItemPresenter has to be
    // listed here to be created.
    types.Add<OutGameUtility, CurrencyModel, InventoryItemModel, ItemSaveData, ItemPresenter, CurrencyView,
              InventoryItemView, InventoryView>();
}

} // namespace Venmora
