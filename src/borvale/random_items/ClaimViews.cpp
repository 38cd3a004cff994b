/*
 * Fills and toggles the views that tell the player what a present gives. Initialize wires the
 * claim button once; for each showing, UpdateUI sets the pictures and texts, then ShowUI makes the
 * object active. HideUI hands over to the panel's animator.
 */
#include "borvale/random_items/ClaimViews.h"

#include "borvale/random_items/Grants.h"
#include "borvale/upgrades/InstantUpgradeTypeBase.h"
#include "engine/base/Error.h"
#include "engine/ui/Button.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"
#include "venmora/common/Panels.h"

namespace Borvale {
namespace {

template <class Kind>
const Kind& GrantOf(const RandomItem& item) {
    const Kind* grant = item.attribute.As<Kind>();
    // The present was paired with a view for another kind of grant, so the error names both the
    // item and the expected kind.
    if (!grant) Fail("The random item \"{}\" holds no {}", item.id, IdOf<Kind>()->name);
    return *grant;
}

} // namespace

void ARandomItemClaimView::Initialize(std::function<void()> onClickedClaimButton) {
    // The canvas calls this once per adapter entry, so a view listed for two kinds comes by twice;
    // a second subscription would run the handler twice a press.
    if (std::exchange(isInitialized, true)) return;
    claimButton->onClick.Subscribe(std::move(onClickedClaimButton));
    DeactivateWhenHidden(*animator, *gameObject);
    InitializeOther();
}

void ARandomItemClaimView::ShowUI(const RandomItem& /*randomItem*/) {
    Reactivate(*gameObject);
}

void ARandomItemClaimView::HideUI() {
    HidePanel(*animator, *gameObject);
}

void RandomItemClaimView_Item::UpdateUI(const RandomItem& randomItem) {
    const auto& grant = GrantOf<ARIAttr_Item>(randomItem);
    const auto* countable = dynamic_cast<const IItemCountable*>(&grant.ItemModel());
    iconImage->sprite = grant.ItemModel().sprite;
    amountText->SetText(countable ? countable->GetCountText(grant.amount) : std::to_string(grant.amount));
}

void RandomItemClaimView_InstantUpgrade::UpdateUI(const RandomItem& randomItem) {
    const InstantUpgradeTypeBase& boost = *GrantOf<RIAttr_InstantUpgrade>(randomItem).type;
    iconImage->sprite = boost.icon;
    upgradeAbilityDescText->SetText(boost.description);
    amountText->SetText(boost.amountDesc());
}

} // namespace Borvale
