#pragma once

#include "venmora/ecs/hub/Forward.h"
#include "venmora/ecs/system/AGameCanvas.h"

namespace Engine {
class Picture;
}

namespace Venmora::OutGame::Item {
class AItemModel;
class CurrencyView;
} // namespace Venmora::OutGame::Item

namespace Borvale {

// The counters of the currencies, and below them one icon for each big bomb.
class CurrenciesCanvas : public AGameCanvas {
public:
    // Where a flying icon of that item belongs: on its counter's icon, or on the first bomb if it has no counter.
    RectTransform& GetCurrencyUIIconsTransform(const AItemModel* itemModel) const;
    // Has the item's counter bounce.
    void ShowArrival(const AItemModel& itemModel) const;
    void ShowBombs(int count) const;

    std::vector<Ref<CurrencyView>> currencyUIs; // siblings in a layout group
    Ref<RectTransform> currencyGetEffectRoot;
    Ref<Picture> bombImageBase; // the first bomb; the others are copies beside it

    REFLECT(CurrenciesCanvas, AGameCanvas, currencyUIs, currencyGetEffectRoot, bombImageBase)

private:
    // Null when there is none.
    CurrencyView* CounterOf(const AItemModel* itemModel) const;
};

} // namespace Borvale
