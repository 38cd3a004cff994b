/*
 * Adds the concrete assets, components and canvases of the upgrades to the type registry in one
 * call.
 */
#include "borvale/upgrades/Register.h"

#include "borvale/upgrades/InstantUpgradeCanvas.h"
#include "borvale/upgrades/InstantUpgrades.h"
#include "borvale/upgrades/InventoryItemUpgradeArea.h"
#include "borvale/upgrades/InventoryViewCanvas.h"
#include "borvale/upgrades/RewardWindows.h"
#include "borvale/upgrades/ToolUpgradeButton.h"
#include "borvale/upgrades/ToolUpgradeCanvas.h"
#include "borvale/upgrades/UpgradeDefinitions.h"
#include "borvale/upgrades/Widgets.h"
#include "engine/scene/Register.h"

namespace Borvale {

void RegisterUpgradesTypes(TypeRegistry& types) {
    // Their shared base, AInventoryItemUpgradeDefinition, has pure virtual methods and cannot be
    // created, so it is not listed.
    types.Add<BootsUpgradeDefinition, ClothesUpgradeDefinition, ToolUpgradeDefinition>();
    types.Add<InventoryItemUpgradeArea, InventoryViewCanvas, ToolUpgradeButton, ToolUpgradeCanvas>();
    // BuffTimeViewBase is a concrete component despite its name; the abstract
    // InstantUpgradeTypeBase is left out.
    types.Add<InstantUpgrade_MoveSpeed, InstantUpgrade_PlayerPower, BuffTimeViewBase, InstantUpgradeCanvas>();
    types.Add<GoalPieceGetWindow, NewToolGetWindow, CanvasGroupTrack, RadialShineAnimator, SlidingColorChanger>();
}

} // namespace Borvale
