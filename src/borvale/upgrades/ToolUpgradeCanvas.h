#pragma once

#include "borvale/data/components/CanvasOpenFieldComponent.h"
#include "borvale/data/views/Sheet.h"
#include "engine/base/Event.h"
#include "engine/scene/Asset.h"

namespace Borvale {

class AInventoryItemUpgradeDefinition;
class ToolUpgradeButton;

// The sheet of upgrade cards that is open while the player stands at a workshop.
class ToolUpgradeCanvas : public AGameCanvas, public IGameCanvasOpenableField {
public:
    struct ToolUpgradeButtonInfo {
        Ref<ToolUpgradeButton> button;
        Asset<AInventoryItemUpgradeDefinition> targetType;

        REFLECT(ToolUpgradeButtonInfo, (), button, targetType)
    };

    bool isShow() const override { return sheet.IsOpen(); }
    // With the cards of those items that the opener's InventoryItemUpgradeArea offers.
    void Show(AGameSystem& calledSystem, CanvasOpenFieldComponent& opener) override;
    void Hide(AGameSystem&) override { sheet.Close(); }

    Ref<Button> closeButton;
    Ref<Animator> animator;
    std::vector<ToolUpgradeButtonInfo> buttonDatas;

    Event<> onShown;

    REFLECT(ToolUpgradeCanvas, AGameCanvas, closeButton, animator, buttonDatas)

private:
    Sheet sheet;
};

} // namespace Borvale
