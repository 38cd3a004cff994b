#pragma once

#include "borvale/data/assets/TakeRequirementDefinition.h"
#include "engine/base/Ref.h"

namespace Borvale {

class RequireCurrencyView;

// The rows in which a price is listed: one for each currency, copied from a pattern on first need and kept.
class PriceRows {
public:
    // Shows those amounts that are above 0, and hides every other row and the pattern.
    void Show(const CurrencyTakeData::Amounts& amounts, const RequireCurrencyView& pattern, Transform& parent);
    // Null when that currency has never been listed.
    RequireCurrencyView* Find(const CurrencyModel& currency) const;

    std::vector<Ref<RequireCurrencyView>> rows;
};

} // namespace Borvale
