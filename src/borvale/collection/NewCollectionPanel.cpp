#include "borvale/collection/NewCollectionPanel.h"

#include "borvale/collection/CollectionUIData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"
#include "venmora/common/AnimatorExtensions.h"

namespace Borvale {
namespace {

constexpr float HideBlend = 0.1f;

} // namespace

void NewCollectionPanel::ShowUI(const CollectionUIData& data) const {
    icon->sprite = data.icon;
    effectDescText->SetText(data.desc);
    effectValueText->SetText(data.Format(data.initialValue));
    gameObject->SetActive(true);
}

void NewCollectionPanel::HideUI() const {
    animator->CrossFade("Hide", HideBlend);
}

void NewCollectionPanel::Awake() {
    okButton->onClick.Subscribe(this, [this] { OnClickedOkButton(); });
    ListenAnimationComplete(*animator, this, [this](AnimatorName state) {
        if (state == "Hide") gameObject->SetActive(false);
    });
}

} // namespace Borvale
