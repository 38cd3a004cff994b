/*
 * Passes currency changes to the shared item record, then gives the new balance to the counters
 * that show that currency. Counters are matched by id, so two that show the same currency both
 * follow. A change only sets a counter's target; OnUpdate is what moves the number on show.
 */
#include "venmora/outgame/item/CurrencyPresenter.h"

#include "venmora/outgame/item/CurrencyModel.h"
#include "venmora/outgame/item/CurrencyView.h"
#include "venmora/outgame/item/ItemSaveData.h"

namespace Venmora::OutGame::Item {

CurrencyPresenter::CurrencyPresenter(std::shared_ptr<ItemSaveData> itemSaveData,
                                     std::vector<Ref<CurrencyView>> useViews)
    : itemSaveData(std::move(itemSaveData)) {
    // SetupView reads balances through the record, so the member has to be set by now.
    SetupView(std::move(useViews));
}

int CurrencyPresenter::GetCurrent(const CurrencyModel& targetModel) const {
    return itemSaveData->GetCurrencyCount(targetModel);
}

void CurrencyPresenter::Add(const CurrencyModel& targetModel, int addCount) {
    itemSaveData->FlowCurrency(targetModel, addCount);
    OnChangedCurrencyAmount(targetModel.id);
}

PendingCurrency CurrencyPresenter::AddPending(const CurrencyModel& targetModel, int addCount) {
    // Carries the amount that fitted, not addCount, so that arriving releases just what was held
    // back. The counters are told on arrival, not here.
    return {this, itemSaveData, targetModel.id, itemSaveData->FlowPendingCurrency(targetModel, addCount)};
}

bool CurrencyPresenter::Consume(const CurrencyModel& targetModel, int consumeCount) {
    if (!itemSaveData->TryConsumeCurrency(targetModel, consumeCount)) return false;
    OnChangedCurrencyAmount(targetModel.id);
    return true;
}

void CurrencyPresenter::SetupView(std::vector<Ref<CurrencyView>> useViews) {
    // Every view must be alive and have its model set here, unlike in the later passes, which skip
    // empty ones.
    for (const Ref<CurrencyView>& view : useViews) view->Setup(GetCurrent(*view->showCurrencyModel));
    views = std::move(useViews);
}

void CurrencyPresenter::OnUpdate(float deltaTime) {
    for (const Ref<CurrencyView>& view : views)
        if (view) view->UpdateUI(deltaTime);
}

void CurrencyPresenter::OnChangedCurrencyAmount(const std::string& id) const {
    for (const Ref<CurrencyView>& view : views) {
        const CurrencyModel* shown = view ? view->showCurrencyModel.Get() : nullptr;
        if (shown && shown->id == id) view->OnChangedCurrencyAmount(GetCurrent(*shown));
    }
}

} // namespace Venmora::OutGame::Item
