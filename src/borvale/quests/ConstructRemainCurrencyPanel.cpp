/*
 * Keeps one reusable row for each currency and shows, recolours or hides it on request. Hiding
 * takes two steps: HideRow starts an animation, and its completion switches the row off and, after
 * the last one, the panel too.
 */
#include "borvale/quests/ConstructRemainCurrencyPanel.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "venmora/common/AnimatorExtensions.h"
#include "venmora/outgame/item/CurrencyModel.h"

namespace Borvale {
namespace {

constexpr AnimatorName HideState = "Hide";
constexpr Color MissingColor{1, 0, 0};

} // namespace

void ConstructRemainCurrencyPanel::ShowRow(const Asset<CurrencyModel>& model, int amount) {
    // The panel may have been switched off along with its last row, so it is switched on again
    // here.
    gameObject->SetActive(true);
    CurrencyView* known = FindRow(model);
    CurrencyView& row = known ? *known : AddRow(model);
    row.Setup(amount);
    row.gameObject->SetActive(true);
}

void ConstructRemainCurrencyPanel::UpdateText(const Asset<CurrencyModel>& model, int newAmount,
                                              bool completable) const {
    const CurrencyView* row = FindRow(model);
    if (!row) return;
    row->SetText(newAmount);
    row->amountText->color = completable ? Color::White() : MissingColor;
}

void ConstructRemainCurrencyPanel::HideRow(const Asset<CurrencyModel>& model) const {
    if (const CurrencyView* row = FindRow(model)) row->gameObject->RequireComponent<Animator>().Play(HideState);
}

CurrencyView* ConstructRemainCurrencyPanel::FindRow(const Asset<CurrencyModel>& model) const {
    for (const PairData& pair : currencyModelViewPairs)
        if (IsSameItem(pair.model, model)) return pair.view.Get();
    return nullptr;
}

CurrencyView& ConstructRemainCurrencyPanel::AddRow(const Asset<CurrencyModel>& model) {
    CurrencyView& row = Instantiate(currencyViewBase, currencyViewsParent->transform);
    row.showCurrencyModel = model;
    // The reference is to the row object itself and not to an element of the list, so it stays
    // valid when the list grows. Other animations can complete on the same animator, hence the
    // check of the state.
    ListenAnimationComplete(row.gameObject->RequireComponent<Animator>(), this, [this, &row](AnimatorName state) {
        if (state == HideState) OnRowHidden(row);
    });
    currencyModelViewPairs.push_back({model, row});
    return row;
}

void ConstructRemainCurrencyPanel::OnRowHidden(const CurrencyView& row) const {
    row.gameObject->SetActive(false);
    // This asks for the row's own flag and not its state in the hierarchy, so a hidden parent does
    // not make the rows count as gone. With two rows, the panel stays after the first is hidden
    // and goes with the second.
    const auto isShown = [](const PairData& pair) { return pair.view->gameObject->IsActiveSelf(); };
    if (std::ranges::none_of(currencyModelViewPairs, isShown)) gameObject->SetActive(false);
}

} // namespace Borvale
