/*
 * Builds the list of item cards, reveals them one by one and looks them up by save key. Each
 * ShowUI discards the earlier cards, so a card that was fetched before must not be used after it.
 */
#include "borvale/collection/CollectionPanel.h"

#include "borvale/collection/CollectionItemButton.h"
#include "engine/animation/Animator.h"
#include "engine/base/Waits.h"
#include "engine/ui/Button.h"
#include "venmora/common/CoroutineUtility.h"
#include "venmora/common/Panels.h"

namespace Borvale {
namespace {

constexpr float DealInterval = 0.05f;

} // namespace

void CollectionPanel::ShowUI(const std::vector<CollectionUIData>& collection,
                             const std::function<void(const CollectionUIData&)>& onClickedCollectionItemButton) {
    DestroyChildren(*collectionItemButtonsParent);
    collectionItemButtons.clear();
    for (const CollectionUIData& data : collection) {
        CollectionItemButton& button = Instantiate(collectionItemButtonPrefab, &*collectionItemButtonsParent);
        // Binds a copy of the item's data to the card, which outlives the loop and the caller's
        // vector.
        button.ShowUI(data, std::bind_front(onClickedCollectionItemButton, data));
        collectionItemButtons.emplace_back(data.saveKey, button);
    }
    animator->gameObject->SetActive(true);
    // The earlier deal is replaced, because its list refers to the cards destroyed above.
    dealing = CoroutineUtility::RestartCoroutine(*this, ShowButtonsIE(collectionItemButtons, DealInterval), dealing);
}

void CollectionPanel::HideUI() const {
    animator->Play(HideState);
}

Ref<CollectionItemButton> CollectionPanel::GetCollectionItemButton(const std::string& saveKey) const {
    const auto found = std::ranges::find(collectionItemButtons, saveKey, &Buttons::value_type::first);
    return found == collectionItemButtons.end() ? nullptr : found->second;
}

void CollectionPanel::Awake() {
    okButton->onClick.Subscribe(this, [this] { OnClickedOkButton(); });
    // Tells listeners once the hide animation has ended, which the canvas uses to free its button.
    DeactivateWhenHidden(*animator, *animator->gameObject, [this] { onCompletedHideAnimation(); });
}

// Works on its own copy of the list, so a rebuild cannot change it during a wait. The first card
// appears at once and the tenth after about 9 * 0.05 = 0.45 seconds.
Routine CollectionPanel::ShowButtonsIE(Buttons buttons, float interval) {
    for (const auto& [saveKey, button] : buttons) {
        button->gameObject->SetActive(true);
        co_await WaitSeconds(interval);
    }
}

} // namespace Borvale
