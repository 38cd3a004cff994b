#pragma once

#include "borvale/data/assets/ILocateViewTargetable.h"
#include "borvale/data/components/FieldItemComponent.h"
#include "engine/scene/Template.h"
#include "venmora/outgame/item/InventoryItemModel.h"

namespace Borvale {

class MiningToolView;

// A heap of one currency that lies in the field.
class FieldCollectCurrency : public DataAsset, public IFieldItemMasterData {
public:
    void OnGetOnField(AGameSystem& calledSystem, FieldItemComponent& fieldItem) override;

    Asset<CurrencyModel> currencyType;
    int amount = 0;

    REFLECT(FieldCollectCurrency, (DataAsset, IFieldItemMasterData), currencyType, amount)
};

// An item of the inventory that can lie in the field: picking it up adds one to the inventory.
class FieldInventoryItem : public InventoryItemModel, public IFieldItemMasterData {
public:
    void OnGetOnField(AGameSystem& calledSystem, FieldItemComponent& fieldItem) override;

    REFLECT(FieldInventoryItem, (InventoryItemModel, IFieldItemMasterData))
};

// An item that is found in the field and that a marker can lead to, such as a piece of the airplane.
class FieldCollectInventoryItem : public FieldInventoryItem, public ILocateViewTargetable {
public:
    Asset<Engine::Sprite> Sprite() const override { return sprite; }
    Color BgColor() const override { return Color::White(); }

    REFLECT(FieldCollectInventoryItem, (FieldInventoryItem, ILocateViewTargetable))
};

// An item that has levels: a tool, the boots, the clothes.
class UpgradableInventoryItem : public FieldInventoryItem {
public:
    REFLECT(UpgradableInventoryItem, FieldInventoryItem)
};

class InventoryModel_Tool : public UpgradableInventoryItem {
public:
    int animationID = 0; // picks the swing
    Template<MiningToolView> toolViewPrefab;

    REFLECT(InventoryModel_Tool, UpgradableInventoryItem, animationID, toolViewPrefab)
};

} // namespace Borvale
