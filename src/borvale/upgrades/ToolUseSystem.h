#pragma once

#include "borvale/data/assets/BV_ResourceData.h"
#include "venmora/ecs/system/AGameSystem.h"

namespace Borvale {

class InventoryModel_Tool;

// Puts a hidden model of every tool into the hand of each tool user. The block that is dug decides which one shows.
class ToolUseSystem : public AGameSystem {
public:
    explicit ToolUseSystem(const std::vector<BV_ResourceData::ImplementedUpgradableInventoryItemData>& items);

    void SetupEvents() override;

private:
    void OnSpawnedEntity(Entity& entity) const;

    std::vector<Asset<InventoryModel_Tool>> implementedTools;
};

} // namespace Borvale
