#pragma once

#include "engine/base/Ref.h"
#include "venmora/common/Namespaces.h"

#include <string>

namespace Venmora::OutGame::Item {

class CurrencyPresenter;
class ItemSaveData;

// An amount on its way to the player's balance. It is in every save from the start, but can be neither seen nor spent
// until it arrives. Dropping it makes it arrive, so a flight that is cut short loses nothing.
class [[nodiscard]] PendingCurrency {
public:
    PendingCurrency(PendingCurrency&&) noexcept = default;
    PendingCurrency& operator=(PendingCurrency&&) = delete;
    ~PendingCurrency() { Arrive(); }

    // Does nothing the second time.
    void Arrive();

private:
    friend class CurrencyPresenter;

    PendingCurrency(Ref<CurrencyPresenter> presenter, std::shared_ptr<ItemSaveData> record, std::string id, int amount)
        : presenter(std::move(presenter)), record(std::move(record)), id(std::move(id)), amount(amount) {}

    Ref<CurrencyPresenter> presenter;
    std::shared_ptr<ItemSaveData> record; // null once it has arrived
    std::string id;
    int amount;
};

} // namespace Venmora::OutGame::Item
