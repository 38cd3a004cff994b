#pragma once

#include "borvale/data/components/CanvasOpenFieldComponent.h"
#include "engine/base/Event.h"
#include "engine/scene/Asset.h"

namespace Engine {
class Button;
} // namespace Engine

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

    // Stays true until the hiding animation is over.
    bool isShow() const override;
    // With the cards of those items that the opener's InventoryItemUpgradeArea offers.
    void Show(AGameSystem& calledSystem, CanvasOpenFieldComponent& opener) override;
    void Hide(AGameSystem& calledSystem) override;

    Ref<Button> closeButton;
    Ref<Animator> animator; // has the bool "isShow" and the state "Hide"
    std::vector<ToolUpgradeButtonInfo> buttonDatas;

    Event<> onShown;

    REFLECT(ToolUpgradeCanvas, AGameCanvas, closeButton, animator, buttonDatas)
};

} // namespace Borvale
