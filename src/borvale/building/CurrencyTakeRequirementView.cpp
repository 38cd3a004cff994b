/*
 * Shows and hides a take point's billboard and fills in its rows. InitializeView has to run first,
 * as it ties the canvas to the animator's hiding and leaves it switched off.
 */
#include "borvale/building/CurrencyTakeRequirementView.h"

#include "borvale/data/views/RequireCurrencyView.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroups.h"
#include "venmora/common/Panels.h"

namespace Borvale {

void CurrencyTakeRequirementView::InitializeView() const {
    DeactivateWhenHidden(*animator, *canvasRoot->gameObject);
    canvasRoot->gameObject->SetActive(false);
}

void CurrencyTakeRequirementView::Show() const {
    Reactivate(*canvasRoot->gameObject);
}

void CurrencyTakeRequirementView::Hide() const {
    HidePanel(*animator, *canvasRoot->gameObject);
}

void CurrencyTakeRequirementView::UpdateView(const CurrencyTakeData::Amounts& remains, int requireFriend) {
    requireCurrencyViews.Show(remains, *requireCurrencyViewBase, *requireCurrencyViewsRoot->transform);
    // The number of friends has a fixed row of its own, apart from the currency rows.
    requireCurrencyViewFriend->ShowAmount(requireFriend);
}

} // namespace Borvale
