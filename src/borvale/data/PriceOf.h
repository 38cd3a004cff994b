#pragma once

#include "borvale/data/assets/TakeRequirementDefinition.h"
#include "borvale/data/components/CurrencyTakePointComponent.h"
#include "venmora/outgame/item/CurrencyModel.h"

namespace Borvale {

// Of the point's next level; null when there is nothing more to pay for.
inline const CurrencyTakeData* PriceOf(const CurrencyTakePointComponent& point) {
    return point.reqDefinition ? point.reqDefinition->GetData(point.level) : nullptr;
}

// What is left to pay of each currency of that price.
inline CurrencyTakeData::Amounts RemainsOf(const CurrencyTakePointComponent& point) {
    const CurrencyTakeData* price = PriceOf(point);
    if (!price) return {};
    CurrencyTakeData::Amounts remains = price->Requirements();
    for (const auto& [currency, paid] : point.currencieTakes)
        if (auto* remain = remains.GetElement(currency)) remain->value -= paid;
    return remains;
}

} // namespace Borvale
