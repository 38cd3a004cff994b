#pragma once

#include "engine/base/Ref.h"
#include "venmora/ecs/system/AGameCanvas.h"

namespace Venmora::OutGame::Item {
class InventoryView;
} // namespace Venmora::OutGame::Item

namespace Borvale {

// Holds the grid of the inventory.
class InventoryViewCanvas : public AGameCanvas {
public:
    Ref<InventoryView> inventoryView;

    REFLECT(InventoryViewCanvas, AGameCanvas, inventoryView)
};

} // namespace Borvale
