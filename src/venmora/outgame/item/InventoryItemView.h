#pragma once

#include "engine/base/Color.h"
#include "venmora/outgame/item/AItemView.h"

namespace Venmora::OutGame::Item {

class InventoryItemModel;

// One cell of the inventory: an item and how many of it are held.
class InventoryItemView : public AItemView {
public:
    void UpdateView(const InventoryItemModel& model, int amount) const;

    Ref<Text> amountText;
    Color maxCountColor; // of the number, when no more can be held

    REFLECT(InventoryItemView, AItemView, amountText, maxCountColor)
};

} // namespace Venmora::OutGame::Item
