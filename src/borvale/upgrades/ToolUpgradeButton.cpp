/*
 * Fills an upgrade card from a definition and the save, and decides whether its button can be
 * pressed. SetData works out the level on offer and stores what IsOnOffer and Price read, so it
 * has to run before UpdateInteractable. It leaves the button's interactable state alone, which is
 * why UpdateInteractable has to follow it.
 */
#include "borvale/upgrades/ToolUpgradeButton.h"

#include "borvale/data/views/RequireCurrencyView.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"
#include "venmora/outgame/item/CurrencyModel.h"
#include "venmora/outgame/item/ItemSaveData.h"

namespace Borvale {

void ToolUpgradeButton::SetData(const ItemSaveData& itemSaveData,
                                const Asset<AInventoryItemUpgradeDefinition>& toolUpgradeDefinition, int levelIndex,
                                Callback callback) {
    targetDef = toolUpgradeDefinition;
    // levelIndex counts from 0: with a maxLevel of 5, index 4 is the last.
    isReachedMaxLevel = levelIndex >= targetDef->maxLevel() - 1;
    haveTool = itemSaveData.GetInventoryItemCount(*targetDef->type) > 0;
    // An item not yet owned is offered at index 0. An owned one at index 2 is offered index 3, and
    // the card reads 3 and 4.
    const int nextIndex = haveTool ? levelIndex + 1 : 0;
    nextUpgradeData = targetDef->GetUpgradeData(nextIndex);

    // The player counts levels from 1.
    icon->sprite = targetDef->type->sprite;
    descriptionText->SetText(targetDef->description);
    levelText->SetText(std::to_string(levelIndex + 1));
    upgrade_currentLevelText->SetText(std::to_string(nextIndex));
    upgrade_nextLevelText->SetText(std::to_string(nextIndex + 1));

    maxText->SetActive(isReachedMaxLevel);
    nowLevelTextParent->SetActive(haveTool && !isReachedMaxLevel);
    upgrade_nextLevelParent->SetActive(IsOnOffer());
    requireViewsParent->SetActive(IsOnOffer());
    if (IsOnOffer()) requireViewInstances.Show(Price(), *requireViewBase, *requireViewsParent->transform);

    // Without this, filling the card again would leave the former callback subscribed beside the
    // new one.
    button->onClick.Clear();
    button->onClick.Subscribe(this, [this, callback = std::move(callback)] {
        animator->Play("Clicked");
        callback(*this);
    });
}

void ToolUpgradeButton::UpdateInteractable(const ItemSaveData& itemSaveData) const {
    // Price dereferences nextUpgradeData, which may be null when nothing is on offer.
    if (!IsOnOffer()) return button->SetInteractable(false);

    // The loop goes on after a shortfall, since every row needs its own mark.
    bool canPayAll = true;
    for (const auto& [currency, amount] : Price().elementList) {
        const bool canPay = itemSaveData.CanConsumeCurrency(*currency, amount);
        requireViewInstances.Find(*currency)->ShowCanPay(canPay);
        canPayAll = canPayAll && canPay;
    }
    button->SetInteractable(canPayAll);
}

} // namespace Borvale
