#pragma once

#include "venmora/core/Updatable.h"
#include "venmora/outgame/item/PendingCurrency.h"

#include <vector>

namespace Venmora::OutGame::Item {

class CurrencyModel;
class CurrencyView;

// Reads and changes the player's currencies, and has their counters follow. It outlives a scene; counters that have
// gone with one are passed over.
class CurrencyPresenter : public Tracked, public IUpdatable {
public:
    explicit CurrencyPresenter(std::shared_ptr<ItemSaveData> itemSaveData,
                               std::vector<Ref<CurrencyView>> useViews = {});

    int GetCurrent(const CurrencyModel& targetModel) const;
    void Add(const CurrencyModel& targetModel, int addCount);
    // Adds an amount that counts only once it has arrived.
    PendingCurrency AddPending(const CurrencyModel& targetModel, int addCount);
    // False, and no change, when there is too little.
    bool Consume(const CurrencyModel& targetModel, int consumeCount);

    // Replaces the counters, and shows each its amount at once.
    void SetupView(std::vector<Ref<CurrencyView>> useViews);
    void OnUpdate(float deltaTime) override;

private:
    friend class PendingCurrency;

    void OnChangedCurrencyAmount(const std::string& id) const;

    std::shared_ptr<ItemSaveData> itemSaveData;
    std::vector<Ref<CurrencyView>> views;
};

} // namespace Venmora::OutGame::Item
