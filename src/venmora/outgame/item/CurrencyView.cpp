/*
 * Animates a currency's number towards its latest amount. Setup settles it at once, while
 * OnChangedCurrencyAmount sets a target and a span that UpdateUI then works through frame by frame
 * until the number lands.
 */
#include "venmora/outgame/item/CurrencyView.h"

#include "engine/base/Log.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"
#include "venmora/outgame/item/CurrencyModel.h"

namespace Venmora::OutGame::Item {

void CurrencyView::Setup(int initAmount) {
    icon->sprite = showCurrencyModel->sprite;
    SetText(initAmount);
    currentViewedAmount = prevAmount = currentAmount = initAmount;
}

void CurrencyView::SetText(int amount) const {
    amountText->SetText(showCurrencyModel->GetCountText(amount));
}

void CurrencyView::OnChangedCurrencyAmount(int newAmount) {
    isUpdating = true;
    currentAmount = newAmount;
    // A target that turns back may be close to the last settled amount and yet far from the number on show.
    const double target = newAmount;
    // Settled at 100 and showing 180 on the way to 200, a new target of 110 gives max(10, 70) =
    // 70.
    countSpan = std::max(std::abs(target - prevAmount), std::abs(target - currentViewedAmount));
}

void CurrencyView::UpdateUI(float deltaTime) {
    if (!isUpdating) return;
    const double step = countSpan * updateDuration * deltaTime;
    const double remaining = currentAmount - currentViewedAmount;
    // A remainder within one step is closed by assignment, which lands on the exact amount instead
    // of overshooting it and swinging back.
    isUpdating = std::abs(remaining) > step;
    if (isUpdating)
        currentViewedAmount += std::copysign(step, remaining);
    else
        currentViewedAmount = prevAmount = currentAmount;
    SetText(static_cast<int>(currentViewedAmount));
}

void CurrencyView::Awake() {
    if (!showCurrencyModel) Log::Error("[CurrencyView] CurrencyModel is not set");
}

} // namespace Venmora::OutGame::Item
