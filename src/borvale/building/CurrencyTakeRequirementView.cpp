#include "borvale/building/CurrencyTakeRequirementView.h"

#include "borvale/data/views/RequireCurrencyView.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroups.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"
#include "venmora/common/AnimatorExtensions.h"
#include "venmora/outgame/item/CurrencyModel.h"

namespace Borvale {
namespace {

constexpr AnimatorName HideState = "Hide";

void ShowAmount(const RequireCurrencyView& row, int amount) {
    row.gameObject->SetActive(amount > 0);
    row.text->SetText(std::to_string(amount));
}

} // namespace

void CurrencyTakeRequirementView::InitializeView() {
    ListenAnimationComplete(*animator, this, [this](AnimatorName state) {
        if (state == HideState) canvasRoot->gameObject->SetActive(false);
    });
    requireCurrencyViewBase->gameObject->SetActive(false);
    canvasRoot->gameObject->SetActive(false);
}

void CurrencyTakeRequirementView::Show() const {
    // From the start, even if it was still on its way out.
    canvasRoot->gameObject->SetActive(false);
    canvasRoot->gameObject->SetActive(true);
}

void CurrencyTakeRequirementView::Hide() const {
    if (animator->gameObject->IsActiveInHierarchy()) animator->Play(HideState);
}

void CurrencyTakeRequirementView::UpdateView(const CurrencyTakeData::Amounts& remains, int requireFriend) {
    for (const auto& row : requireCurrencyViews) row->gameObject->SetActive(false);
    for (const auto& [currency, amount] : remains.elementList) ShowAmount(RowOf(currency), amount);
    ShowAmount(*requireCurrencyViewFriend, requireFriend);
}

RequireCurrencyView& CurrencyTakeRequirementView::RowOf(const Asset<CurrencyModel>& currency) {
    for (const auto& row : requireCurrencyViews)
        if (*row->targetModel == *currency) return *row;

    auto& row = Instantiate(*requireCurrencyViewBase->gameObject, requireCurrencyViewsRoot->transform)
                    .RequireComponent<RequireCurrencyView>();
    row.targetModel = currency;
    row.icon->sprite = currency->sprite;
    requireCurrencyViews.emplace_back(row);
    return row;
}

} // namespace Borvale
