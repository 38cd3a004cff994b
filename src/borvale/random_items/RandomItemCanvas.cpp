/*
 * Picks the claim view that fits a present's grant and remembers it as the one on show, so that
 * hiding and moving need no present.
 */
#include "borvale/random_items/RandomItemCanvas.h"

#include "borvale/random_items/ClaimViews.h"
#include "engine/ui/RectTransform.h"

namespace Borvale {

Ref<ARandomItemClaimView> ViewAttributeAdapter::GetView(const Type& type) const {
    // Compares the addresses of type records, so an entry for a base class does not match a
    // derived grant; of two equal entries the first wins.
    const auto found =
        std::ranges::find(adaptDatas, &type, [](const AdaptData& each) { return each.targetAttrType.type(); });
    return found == adaptDatas.end() ? nullptr : found->view;
}

void RandomItemCanvas::Initialize(const std::function<void()>& onClickedClaimButton) const {
    for (const auto& view : viewAttributeAdapter.Views()) view->Initialize(onClickedClaimButton);
}

void RandomItemCanvas::ShowUI(const RandomItem& randomItem) {
    for (IRandomItemAttribute& grant : randomItem.attribute) {
        const auto view = viewAttributeAdapter.GetView(*TypeRegistry::InstanceOf(grant).type);
        if (!view) return;
        currentShownClaimView = view;
        // The content is set before the view becomes active, so the last present's texts are not
        // shown.
        view->UpdateUI(randomItem);
        view->ShowUI(randomItem);
    }
}

void RandomItemCanvas::HideUI() {
    // Forgetting the view first makes a second call harmless and stops position updates while it
    // animates away.
    if (const auto view = std::exchange(currentShownClaimView, nullptr)) view->HideUI();
}

void RandomItemCanvas::UpdateShownUIPosition(Vector2 screenPosition) const {
    if (currentShownClaimView) RectTransform::Of(*currentShownClaimView->gameObject).SetPosition({screenPosition, 0});
}

} // namespace Borvale
