/*
 * Draws a price row in two independent calls, one for the amount and one for affordability, which
 * the caller has to work out.
 */
#include "borvale/data/views/RequireCurrencyView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace Borvale {

void RequireCurrencyView::ShowAmount(int amount) const {
    gameObject->SetActive(amount > 0);
    text->SetText(std::to_string(amount));
}

void RequireCurrencyView::ShowCanPay(bool canPay) const {
    text->color = canPay ? Color::White() : CannotPayColor;
    checkIcon->SetActive(canPay);
}

} // namespace Borvale
