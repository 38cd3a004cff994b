/*
 * Lists a price as rows, reusing those made for earlier prices and creating one only for a
 * currency not seen before.
 */
#include "borvale/data/views/PriceRows.h"

#include "borvale/data/views/RequireCurrencyView.h"
#include "engine/ui/Picture.h"
#include "venmora/common/GameObjectExtensions.h"
#include "venmora/outgame/item/CurrencyModel.h"

namespace Borvale {

void PriceRows::Show(const CurrencyTakeData::Amounts& amounts, const RequireCurrencyView& pattern, Transform& parent) {
    pattern.gameObject->SetActive(false);
    // Rows outlive the price they were made for, so one whose currency is missing from this price
    // would otherwise stay visible.
    for (const auto& row : rows) row->gameObject->SetActive(false);
    for (const auto& [currency, amount] : amounts.elementList) {
        RequireCurrencyView* row = Find(*currency);
        if (!row) {
            row = rows.emplace_back(InstantiatePattern(pattern, &parent)).Get();
            // Find compares rows by this model and dereferences it, so it must be set before the
            // next search.
            row->targetModel = currency;
            row->icon->sprite = currency->sprite;
        }
        row->ShowAmount(amount);
    }
}

RequireCurrencyView* PriceRows::Find(const CurrencyModel& currency) const {
    for (const auto& row : rows)
        if (*row->targetModel == currency) return row.Get();
    return nullptr;
}

} // namespace Borvale
