#pragma once

#include "engine/scene/Template.h"
#include "venmora/ecs/hub/Forward.h"
#include "venmora/outgame/item/CurrencyView.h"

namespace Borvale {

// Lists what a building still costs, one row a currency. A row is made on first use and kept, and the panel hides with
// its last row.
class ConstructRemainCurrencyPanel : public Component {
public:
    void ShowRow(const Asset<CurrencyModel>& model, int amount);
    // These two do nothing for a currency without a row. An amount that is not completable is red.
    void UpdateText(const Asset<CurrencyModel>& model, int newAmount, bool completable) const;
    void HideRow(const Asset<CurrencyModel>& model) const;

    Template<CurrencyView> currencyViewBase; // with an animator that has the state "Hide"
    Ref<RectTransform> currencyViewsParent;

    REFLECT(ConstructRemainCurrencyPanel, Component, currencyViewBase, currencyViewsParent)

private:
    struct PairData {
        Asset<CurrencyModel> model;
        Ref<CurrencyView> view;
    };

    // Null on a miss.
    CurrencyView* FindRow(const Asset<CurrencyModel>& model) const;
    CurrencyView& AddRow(const Asset<CurrencyModel>& model);
    void OnRowHidden(const CurrencyView& row) const;

    std::vector<PairData> currencyModelViewPairs;
};

} // namespace Borvale
