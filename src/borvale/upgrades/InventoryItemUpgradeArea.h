#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "venmora/ecs/hub/Forward.h"

namespace Borvale {

// Says which items the upgrade spot on its object offers.
class InventoryItemUpgradeArea : public Component {
public:
    std::vector<Asset<UpgradableInventoryItem>> targetTypes;

    REFLECT(InventoryItemUpgradeArea, Component, targetTypes)
};

} // namespace Borvale
