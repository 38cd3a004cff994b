/*
 * Fills the announcement before activating it, and hides it by blending into the hide animation,
 * at whose end the handler set up in Awake deactivates the object.
 */
#include "borvale/collection/NewCollectionPanel.h"

#include "borvale/collection/CollectionUIData.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"
#include "venmora/common/Panels.h"

namespace Borvale {
namespace {

constexpr float HideBlend = 0.1f;

} // namespace

void NewCollectionPanel::ShowUI(const CollectionUIData& data) const {
    icon->sprite = data.icon;
    effectDescText->SetText(data.desc);
    // Shows the initial value, whatever level the data carries.
    effectValueText->SetText(data.Format(data.initialValue));
    gameObject->SetActive(true);
}

void NewCollectionPanel::HideUI() const {
    animator->CrossFade(HideState, HideBlend);
}

void NewCollectionPanel::Awake() {
    okButton->onClick.Subscribe(this, [this] { OnClickedOkButton(); });
    DeactivateWhenHidden(*animator, *gameObject);
}

} // namespace Borvale
