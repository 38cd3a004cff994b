#include "borvale/upgrades/ToolUpgradeCanvas.h"

#include "borvale/upgrades/InventoryItemUpgradeArea.h"
#include "borvale/upgrades/ToolUpgradeButton.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "venmora/ecs/system/AGameSystem.h"

namespace Borvale {

bool ToolUpgradeCanvas::isShow() const {
    return gameObject->IsActiveSelf();
}

void ToolUpgradeCanvas::Show(AGameSystem& calledSystem, CanvasOpenFieldComponent& opener) {
    closeButton->onClick.Subscribe(&calledSystem, [this, &calledSystem] { Hide(calledSystem); });

    const auto* area = opener.owner->gameObject->GetComponent<InventoryItemUpgradeArea>();
    for (const ToolUpgradeButtonInfo& info : buttonDatas) {
        const auto isItsItem = [&](const auto& item) { return IsSameItem(item, info.targetType->type); };
        info.button->gameObject->SetActive(area && std::ranges::any_of(area->targetTypes, isItsItem));
    }
    gameObject->SetActive(true);
    animator->SetBool("isShow", true);
    onShown();
}

void ToolUpgradeCanvas::Hide(AGameSystem&) {
    closeButton->onClick.Clear();
    animator->SetBool("isShow", false);
}

} // namespace Borvale
