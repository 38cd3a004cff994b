#pragma once

#include "venmora/outgame/item/AItemModel.h"

#include <limits>

namespace Venmora::OutGame::Item {

// Something to own: a tool, a bomb, a piece of the goal.
class InventoryItemModel : public AItemModel, public IItemCountable {
public:
    int maxCount() const override { return _maxCount; }
    std::string GetCountText(int amount) const override { return std::to_string(amount); }

    int _maxCount = std::numeric_limits<int>::max();

    REFLECT(InventoryItemModel, AItemModel, _maxCount)
};

} // namespace Venmora::OutGame::Item
