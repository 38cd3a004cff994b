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
    isReachedMaxLevel = levelIndex >= targetDef->maxLevel() - 1;
    haveTool = itemSaveData.GetInventoryItemCount(*targetDef->type) > 0;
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
    ShowPrice();

    button->onClick.Clear();
    button->onClick.Subscribe(this, [this, callback = std::move(callback)] {
        animator->Play("Clicked");
        callback(*this);
    });
}

void ToolUpgradeButton::UpdateInteractable(const ItemSaveData& itemSaveData) {
    if (!IsOnOffer()) return button->SetInteractable(false);

    bool canPayAll = true;
    for (const auto& [currency, amount] : nextUpgradeData->requireCurrencies.Requirements().elementList) {
        const bool canPay = itemSaveData.CanConsumeCurrency(*currency, amount);
        const RequireCurrencyView& row = RowOf(currency);
        row.text->color = canPay ? Color::White() : CannotPayColor;
        row.checkIcon->SetActive(canPay);
        canPayAll = canPayAll && canPay;
    }
    button->SetInteractable(canPayAll);
}

void ToolUpgradeButton::ShowPrice() {
    requireViewBase->gameObject->SetActive(false);
    for (const auto& [id, row] : requireViewInstances.elementList) row->gameObject->SetActive(false);
    if (!IsOnOffer()) return;

    for (const auto& [currency, amount] : nextUpgradeData->requireCurrencies.Requirements().elementList) {
        const RequireCurrencyView& row = RowOf(currency);
        row.text->SetText(std::to_string(amount));
        row.gameObject->SetActive(true);
    }
}

RequireCurrencyView& ToolUpgradeButton::RowOf(const Asset<CurrencyModel>& currency) {
    if (const auto& known = requireViewInstances[currency->id]) return *known;

    GameObject& copy = Instantiate(*requireViewBase->gameObject, requireViewsParent->transform);
    auto& row = copy.RequireComponent<RequireCurrencyView>();
    row.targetModel = currency;
    row.icon->sprite = currency->sprite;
    requireViewInstances.Add(currency->id, row);
    return row;
}

} // namespace Borvale
