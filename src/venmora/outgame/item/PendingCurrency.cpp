/*
 * Ends the hold on a pending amount and tells the counters.
 */
#include "venmora/outgame/item/PendingCurrency.h"

#include "venmora/outgame/item/CurrencyPresenter.h"
#include "venmora/outgame/item/ItemSaveData.h"

namespace Venmora::OutGame::Item {

void PendingCurrency::Arrive() {
    if (!record) return;
    // Empties the record first, so a later call or the destructor releases nothing more.
    std::exchange(record, nullptr)->ReleasePendingCurrency(id, amount);
    if (CurrencyPresenter* owner = presenter.Get()) owner->OnChangedCurrencyAmount(id);
}

} // namespace Venmora::OutGame::Item
