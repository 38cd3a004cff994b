/*
 * Finds the place in the HUD that belongs to an item and shows arrivals and bombs there. Both
 * lookups go through CounterOf, which compares item models; an item without a counter, or a null
 * one, falls back to the first bomb icon.
 */
#include "borvale/hud/CurrenciesCanvas.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RectTransform.h"
#include "venmora/outgame/item/CurrencyModel.h"
#include "venmora/outgame/item/CurrencyView.h"

namespace Borvale {
namespace {

// A layout passes over what is hidden. This puts a hidden row where it will appear.
void PlaceAsIfShown(GameObject& row) {
    if (row.IsActiveSelf()) return;
    GameObject& column = *row.transform->Parent()->gameObject;
    row.SetActive(true);
    LayoutController::Rebuild(column);
    row.SetActive(false);
    // The second pass closes the gap among the visible rows again, while the hidden row keeps the
    // position it got from the first.
    LayoutController::Rebuild(column);
}

} // namespace

RectTransform& CurrenciesCanvas::GetCurrencyUIIconsTransform(const AItemModel* itemModel) const {
    const CurrencyView* counter = CounterOf(itemModel);
    PlaceAsIfShown(counter ? *counter->gameObject : *bombImageBase->gameObject);
    return (counter ? counter->icon : bombImageBase)->Rectangle();
}

void CurrenciesCanvas::ShowArrival(const AItemModel& itemModel) const {
    const CurrencyView* counter = CounterOf(&itemModel);
    if (counter && counter->IsRunning()) counter->gameObject->RequireComponent<Animator>().Play("Gain");
}

void CurrenciesCanvas::ShowBombs(int count) const {
    Transform& row = *bombImageBase->transform->Parent();
    // This must be the row's live list, since the loop below ends only when it sees its own
    // copies. With one icon and a count of 3 it makes two.
    const auto& icons = row.gameObject->Children();
    while (std::ssize(icons) < count) Instantiate(*bombImageBase->gameObject, &row);
    // Surplus icons are hidden and kept for later. A count of 0 hides the first bomb too, which is
    // why PlaceAsIfShown has to handle it.
    for (int i = 0; i < std::ssize(icons); ++i) icons[i]->SetActive(i < count);
}

CurrencyView* CurrenciesCanvas::CounterOf(const AItemModel* itemModel) const {
    if (!itemModel) return nullptr;
    for (const Ref<CurrencyView>& view : currencyUIs)
        if (view->showCurrencyModel->Equals(*itemModel)) return view.Get();
    return nullptr;
}

} // namespace Borvale
