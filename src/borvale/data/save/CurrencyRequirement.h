#pragma once

#include "engine/scene/Asset.h"
#include "venmora/ecs/hub/Forward.h"

namespace Borvale {

// An amount of one currency: a price, or what has been paid towards one.
struct CurrencyRequirement {
    Asset<CurrencyModel> type;
    int amount = 0;

    REFLECT(CurrencyRequirement, (), type, amount)
};

} // namespace Borvale
