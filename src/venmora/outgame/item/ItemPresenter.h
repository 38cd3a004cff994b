/*
 * Bundles the currency and inventory presenters and steps the currency one, since only its
 * counters move over time.
 */
#pragma once

#include "venmora/outgame/IOutGamePresenter.h"
#include "venmora/outgame/item/CurrencyPresenter.h"
#include "venmora/outgame/item/InventoryPresenter.h"

namespace Venmora::OutGame::Item {

// Groups the two presenters of the item record.
class ItemPresenter : public IOutGamePresenter, public IUpdatable {
public:
    void Initialize(const CoreSettingsInstance& settingsInstance) override;
    // Initialize must have run before this, as currencyPresenter is null until then.
    void OnUpdate(float deltaTime) override { currencyPresenter->OnUpdate(deltaTime); }

    std::shared_ptr<CurrencyPresenter> currencyPresenter;
    std::shared_ptr<InventoryPresenter> inventoryPresenter;
};

} // namespace Venmora::OutGame::Item
