#pragma once

#include "borvale/data/views/PriceRows.h"
#include "engine/scene/Component.h"

namespace Engine {
class Canvas;
class Picture;
class VerticalLayoutGroup;
} // namespace Engine

namespace Borvale {

// The billboard over a take point, which lists what is still to be paid.
class CurrencyTakeRequirementView : public Component {
public:
    // Starts out hidden.
    void InitializeView() const;
    void Show() const;
    void Hide() const;
    // A currency of which nothing remains has no row.
    void UpdateView(const CurrencyTakeData::Amounts& remains, int requireFriend);

    Ref<Canvas> canvasRoot;
    Ref<Animator> animator;
    Ref<Picture> takeStartCountFillImage;
    Ref<RequireCurrencyView> requireCurrencyViewBase;
    Ref<RequireCurrencyView> requireCurrencyViewFriend;
    Ref<VerticalLayoutGroup> requireCurrencyViewsRoot;

    PriceRows requireCurrencyViews;

    REFLECT(CurrencyTakeRequirementView, Component, canvasRoot, animator, takeStartCountFillImage,
            requireCurrencyViewBase, requireCurrencyViewFriend, requireCurrencyViewsRoot)
};

} // namespace Borvale
