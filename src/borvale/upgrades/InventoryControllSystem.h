#pragma once

#include "venmora/ecs/system/AGameSystem.h"
#include "venmora/ecs/system/ISystemUseUI.h"

namespace Venmora::OutGame::Item {
class InventoryPresenter;
} // namespace Venmora::OutGame::Item

namespace Borvale {

// Puts the inventory on the hub, and has the game saved whenever it changes.
class InventoryControllSystem : public AGameSystem, public ISystemUseUI<InventoryViewCanvas> {
public:
    explicit InventoryControllSystem(std::shared_ptr<InventoryPresenter> inventoryPresenter)
        : inventoryPresenter(std::move(inventoryPresenter)) {}

    void SetupEvents() override;

private:
    using Model = Asset<InventoryItemModel>;

    void OnGetInventoryItem(const Model& model, int amount);
    bool OnCheckHasInventoryItem(const Model& model) const;
    int OnCheckInventoryItemAmount(const Model& model) const;
    bool OnConsumeInventoryItem(const Model& model, int amount);

    std::shared_ptr<InventoryPresenter> inventoryPresenter;
};

} // namespace Borvale
