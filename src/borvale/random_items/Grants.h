#pragma once

// The kinds of thing that a random item can hold.

#include "borvale/random_items/RandomItem.h"
#include "venmora/outgame/item/CurrencyModel.h"
#include "venmora/outgame/item/InventoryItemModel.h"

namespace Borvale {

// Some amount of an item.
class ARIAttr_Item : public IRandomItemAttribute {
public:
    virtual const AItemModel& ItemModel() const = 0;

    int amount = 0;

    REFLECT(ARIAttr_Item, IRandomItemAttribute, amount)
};

// It flies from the present to the counter.
class RIAttr_Currency : public ARIAttr_Item {
public:
    void Claim(AGameSystem& calledSystem, RandomItemComponent& randomItem) override;
    const AItemModel& ItemModel() const override { return *itemType; }

    Asset<CurrencyModel> itemType;

    REFLECT(RIAttr_Currency, ARIAttr_Item, itemType)
};

class RIAttr_InventoryItem : public ARIAttr_Item {
public:
    void Claim(AGameSystem& calledSystem, RandomItemComponent& randomItem) override;
    const AItemModel& ItemModel() const override { return *itemType; }

    Asset<InventoryItemModel> itemType;

    REFLECT(RIAttr_InventoryItem, ARIAttr_Item, itemType)
};

class RIAttr_InstantUpgrade : public IRandomItemAttribute {
public:
    void Claim(AGameSystem& calledSystem, RandomItemComponent& randomItem) override;

    Asset<InstantUpgradeTypeBase> type;

    REFLECT(RIAttr_InstantUpgrade, IRandomItemAttribute, type)
};

} // namespace Borvale
