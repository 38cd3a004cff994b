#pragma once

#include "borvale/data/views/PriceRows.h"
#include "borvale/upgrades/AInventoryItemUpgradeDefinition.h"
#include "engine/scene/Component.h"

namespace Engine {
class Button;
class Picture;
} // namespace Engine

namespace Venmora::OutGame::Item {
class ItemSaveData;
} // namespace Venmora::OutGame::Item

namespace Borvale {

// One item's card on the upgrade sheet: its level, and a button with the price of the next.
class ToolUpgradeButton : public Component {
public:
    using Callback = std::function<void(ToolUpgradeButton&)>;

    void SetData(const ItemSaveData& itemSaveData, const Asset<AInventoryItemUpgradeDefinition>& toolUpgradeDefinition,
                 int levelIndex, Callback callback);
    // Marks which parts of the price the player can pay, and lets the button be pressed when that is all of them.
    void UpdateInteractable(const ItemSaveData& itemSaveData) const;

    Ref<Animator> animator; // has the state "Clicked"
    Ref<Button> button;
    Ref<Picture> icon;
    Ref<GameObject> nowLevelTextParent;
    Ref<Text> levelText;
    Ref<GameObject> maxText;
    Ref<GameObject> upgrade_nextLevelParent;
    Ref<Text> upgrade_currentLevelText;
    Ref<Text> upgrade_nextLevelText;
    Ref<GameObject> requireViewsParent;
    Ref<RequireCurrencyView> requireViewBase; // the pattern for a part of the price
    Ref<Text> descriptionText;

    REFLECT(ToolUpgradeButton, Component, animator, button, icon, nowLevelTextParent, levelText, maxText,
            upgrade_nextLevelParent, upgrade_currentLevelText, upgrade_nextLevelText, requireViewsParent,
            requireViewBase, descriptionText)

private:
    bool IsOnOffer() const { return nextUpgradeData && !isReachedMaxLevel && (haveTool || targetDef->canCreate); }
    const CurrencyTakeData::Amounts& Price() const { return nextUpgradeData->requireCurrencies.Requirements(); }

    PriceRows requireViewInstances;
    bool isReachedMaxLevel = false;
    bool haveTool = false;
    const AInventoryItemUpgradeDefinition::AUpgradeData* nextUpgradeData = nullptr; // what a press would buy
    Asset<AInventoryItemUpgradeDefinition> targetDef;
};

} // namespace Borvale
