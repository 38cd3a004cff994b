/*
 * Opens the upgrade sheet with the cards that suit the place it was opened from, and then raises
 * onShown.
 */
#include "borvale/upgrades/ToolUpgradeCanvas.h"

#include "borvale/upgrades/InventoryItemUpgradeArea.h"
#include "borvale/upgrades/ToolUpgradeButton.h"
#include "venmora/ecs/entity/Entity.h"

namespace Borvale {

void ToolUpgradeCanvas::Show(AGameSystem&, CanvasOpenFieldComponent& opener) {

    const auto* area = opener.owner->gameObject->GetComponent<InventoryItemUpgradeArea>();
    // Sets every card either way, so none is left over from another area. An opener without an
    // area hides them all.
    for (const ToolUpgradeButtonInfo& info : buttonDatas) {
        const auto isItsItem = [&](const auto& item) { return IsSameItem(item, info.targetType->type); };
        info.button->gameObject->SetActive(area && std::ranges::any_of(area->targetTypes, isItsItem));
    }
    sheet.Open(*gameObject, *animator, *closeButton);
    onShown();
}

} // namespace Borvale
