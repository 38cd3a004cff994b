#pragma once

#include "engine/scene/Asset.h"
#include "venmora/outgame/item/AItemView.h"

namespace Venmora::OutGame::Item {

class CurrencyModel;

// The counter of one currency. It counts towards each new amount, taking the same time whatever the distance.
class CurrencyView : public AItemView {
public:
    // Shows the icon and that amount at once.
    void Setup(int initAmount);
    void SetText(int amount) const;
    void OnChangedCurrencyAmount(int newAmount);
    void UpdateUI(float deltaTime);
    // The number on show.
    int ViewedAmount() const { return static_cast<int>(currentViewedAmount); }

    Asset<CurrencyModel> showCurrencyModel;
    Ref<Text> amountText;
    float updateDuration = 1; // a speed, despite its name: at 2 a count takes half a second

    REFLECT(CurrencyView, AItemView, showCurrencyModel, amountText, updateDuration)

private:
    void Awake() override;

    double currentViewedAmount = 0; // a float would stall on large amounts
    int prevAmount = 0;             // where the last count ended
    int currentAmount = 0;
    double countSpan = 0; // what is counted in a second at a speed of 1
    bool isUpdating = false;
};

} // namespace Venmora::OutGame::Item
