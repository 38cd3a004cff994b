/*
 * Defines a currency whose amount is bounded only by the range of int, and whose text is plain or
 * shortened as shorterView chooses.
 */
#pragma once

#include "venmora/outgame/item/AItemModel.h"
#include "venmora/outgame/item/ViewBaseCalculateExtensions.h"

#include <limits>

namespace Venmora::OutGame::Item {

// Something to earn and to pay with.
class CurrencyModel : public AItemModel, public IItemCountable {
public:
    int maxCount() const override { return std::numeric_limits<int>::max(); }
    std::string GetCountText(int amount) const override {
        // Below 1000 both forms read the same.
        return shorterView ? TranslateShortAmount(amount) : std::to_string(amount);
    }

    bool shorterView = false; // "1.2K" for 1150

    REFLECT(CurrencyModel, AItemModel, shorterView)
};

} // namespace Venmora::OutGame::Item
