/*
 * Fills a cell with an item's icon and amount, and colours the number by whether the maximum is
 * reached.
 */
#include "venmora/outgame/item/InventoryItemView.h"

#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"
#include "venmora/outgame/item/InventoryItemModel.h"

namespace Venmora::OutGame::Item {

void InventoryItemView::UpdateView(const InventoryItemModel& model, int amount) const {
    icon->sprite = model.sprite;
    amountText->SetText(std::to_string(amount));
    // An amount equal to the maximum already takes maxCountColor.
    amountText->color = amount < model.maxCount() ? Color::White() : maxCountColor;
}

} // namespace Venmora::OutGame::Item
