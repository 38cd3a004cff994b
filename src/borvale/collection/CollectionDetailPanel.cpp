/*
 * Fills the detail panel for one item, places it on the screen and plays it in or out through a
 * single animator flag. Hiding leaves the object active; the canvas deactivates it later.
 */
#include "borvale/collection/CollectionDetailPanel.h"

#include "borvale/collection/CollectionItemButton.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Borvale {

void CollectionDetailPanel::ShowUI(const CollectionUIData& data, bool canUpgrade,
                                   std::function<void()> onClickedUpgradeButton, Vector2 showPos) {
    RectTransform::Of(*gameObject).SetPosition({showPos, 0});
    // Kept so that the canvas can tell a second click on the same item from a click on another.
    currentShowData = data;
    animator->SetBool("boo_show", true);
    titleText->SetText(data.displayName);
    collectionItemButton->ShowUI(data, nullptr);
    descText->SetText(data.desc);
    valueBeforeText->SetText(data.Format(data.valueBefore));
    valueAfterText->SetText(data.Format(data.valueAfter));
    // The panel is reused, so the callback of the item shown before must go.
    upgradeButton->onClick.Clear();
    upgradeButton->SetInteractable(canUpgrade);
    upgradeButton->onClick.Subscribe(std::move(onClickedUpgradeButton));
}

void CollectionDetailPanel::HideUI() const {
    animator->SetBool("boo_show", false);
}

void CollectionDetailPanel::Awake() {
    okButton->onClick.Subscribe(this, [this] { OnClickedOkButton(); });
}

} // namespace Borvale
