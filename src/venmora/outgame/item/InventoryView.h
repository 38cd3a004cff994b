#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "venmora/common/Namespaces.h"

#include <vector>

namespace Engine {
class GridLayoutGroup;
}

namespace Venmora::OutGame::Item {

class InventoryItemModel;
class InventoryItemView;
class ItemSaveData;

// A grid of inventory cells.
class InventoryView : public Component {
public:
    struct InventoryViewInstance {
        Asset<InventoryItemModel> model;
        Ref<InventoryItemView> view;

        REFLECT(InventoryViewInstance, (), model, view)
    };

    // The grid shows what the scene has put into it, whatever is held.
    void UpdateView(const ItemSaveData&) {}

    Ref<GridLayoutGroup> gridLayoutGroup;
    Ref<InventoryItemView> inventoryItemViewBase; // the pattern for a cell
    std::vector<InventoryViewInstance> inventoryViewInstances;

    REFLECT(InventoryView, Component, gridLayoutGroup, inventoryItemViewBase, inventoryViewInstances)
};

} // namespace Venmora::OutGame::Item
