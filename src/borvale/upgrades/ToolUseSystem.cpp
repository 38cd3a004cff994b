/*
 * Gives spawned tool users an inactive view of each implemented tool, from a list that the
 * constructor filters once.
 */
#include "borvale/upgrades/ToolUseSystem.h"

#include "borvale/data/assets/Items.h"
#include "borvale/data/components/ToolUserComponent.h"
#include "borvale/data/views/MiningToolView.h"
#include "venmora/ecs/hub/GameEvent.h"

namespace Borvale {

ToolUseSystem::ToolUseSystem(const std::vector<BV_ResourceData::ImplementedUpgradableInventoryItemData>& items) {
    // As yields null for an item that is no tool, and such items are left out.
    for (const auto& item : items)
        if (auto tool = item.type.As<InventoryModel_Tool>()) implementedTools.push_back(std::move(tool));
}

void ToolUseSystem::SetupEvents() {
    gameEvent->onSpawnedEntity.Subscribe(this, &ToolUseSystem::OnSpawnedEntity);
}

void ToolUseSystem::OnSpawnedEntity(Entity& entity) const {
    auto* user = entity.GetComponent<ToolUserComponent>();
    if (!user) return;
    for (const Asset<InventoryModel_Tool>& tool : implementedTools) {
        // Being a reference, it stores a new view straight into toolInstances, where the next
        // spawn of the same user finds it.
        Ref<MiningToolView>& view = user->toolInstances[tool->id]; // a pooled user still has it
        if (!view) view = Instantiate(tool->toolViewPrefab, &*user->rightHandRoot);
        // Reused views are hidden too, as one may still be active from before.
        view->gameObject->SetActive(false);
    }
}

} // namespace Borvale
