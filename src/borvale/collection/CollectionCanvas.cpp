/*
 * Coordinates the collection button, the item list, the detail panel and the announcement of a new
 * item, and asks the game for data through the hooks. Hiding starts a panel's animation and a
 * delayed Close, so its object stays active for a while afterwards; opening it again stops that
 * pending Close. The list and the announcement raise the canvas's sorting order, and Close lowers
 * it. SetupUI must run first, since it finds the canvas and wires the buttons.
 */
#include "borvale/collection/CollectionCanvas.h"

#include "borvale/collection/CollectionDetailPanel.h"
#include "borvale/collection/CollectionItemButton.h"
#include "borvale/collection/CollectionPanel.h"
#include "borvale/collection/NewCollectionPanel.h"
#include "engine/base/Waits.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "venmora/common/CoroutineUtility.h"
#include "venmora/common/GameObjectExtensions.h"

namespace Borvale {
namespace {

using CoroutineUtility::RestartCoroutine;

constexpr int HudOrder = 0;
constexpr int ModalOrder = 11;
constexpr float AnnounceDelay = 1;
constexpr float PanelCloseDelay = 1.33f;
constexpr float DetailCloseDelay = 0.5f;
constexpr float DetailDrop = 180; // canvas units below the middle of the item's card

// Still true while a panel plays its hide animation, until Close deactivates it.
bool IsUp(const Component& panel) {
    return panel.gameObject->IsActiveSelf();
}

} // namespace

void CollectionCanvas::SetupUI(Hooks canvasHooks) {
    canvas = gameObject->RequireComponent<Canvas>();
    collectionPanel->OnClickedOkButton.Subscribe(this, &CollectionCanvas::HideCollectionPanel);
    // The button comes back only when the list has finished hiding. Switching it off is left to
    // the caller.
    collectionPanel->onCompletedHideAnimation.Subscribe(this, [this] { SetCollectionButtonInteractable(true); });
    collectionDetailPanel->OnClickedOkButton.Subscribe(this, &CollectionCanvas::HideCollectionDetailPanel);
    newCollectionPanel->OnClickedOkButton.Subscribe(this, &CollectionCanvas::HideNewCollectionPanel);
    for (GameObject* part : {collectionPanel->gameObject, collectionDetailPanel->gameObject,
                             newCollectionPanel->gameObject, collectionButton->gameObject})
        part->SetActive(false);
    hooks = std::move(canvasHooks);
}

void CollectionCanvas::ShowCollectionButton() {
    collectionButton->gameObject->SetActive(true);
    // Cleared first, so that a second call does not make one click open the list twice.
    collectionButton->onClick.Clear();
    collectionButton->onClick.Subscribe(this, [this] {
        if (!hooks.GetCanShow || hooks.GetCanShow()) ShowCollectionPanel();
    });
}

void CollectionCanvas::SetCollectionButtonInteractable(bool isInteractable) const {
    collectionButton->SetInteractable(isInteractable);
}

void CollectionCanvas::ShowCollectionPanel() {
    // A list that is reopened 1 second after it was hidden would otherwise be deactivated by the
    // old Close at 1.33 seconds.
    listHide.Stop();
    canvas->sortingOrder = ModalOrder;
    collectionPanel->gameObject->SetActive(true);
    collectionPanel->ShowUI(hooks.GetCollection ? hooks.GetCollection() : std::vector<CollectionUIData>(),
                            [this](const CollectionUIData& data) { ShowCollectionDetailPanel(data); });
    if (hooks.OnClickShowButton) hooks.OnClickShowButton();
}

void CollectionCanvas::HideCollectionPanel() {
    if (IsUp(*collectionDetailPanel)) HideCollectionDetailPanel();
    collectionPanel->HideUI();
    if (hooks.OnClickCloseButton) hooks.OnClickCloseButton();
    listHide = RestartCoroutine(*this, Close(collectionPanel->gameObject, PanelCloseDelay), listHide);
}

void CollectionCanvas::ShowCollectionDetailPanel(const CollectionUIData& data) {
    // A panel that is on its way out counts as closed, so a click on the same card opens it again.
    const bool isOpen = IsUp(*collectionDetailPanel) && !detailHide.IsPending();
    if (isOpen && collectionDetailPanel->currentShowData.saveKey == data.saveKey) return HideCollectionDetailPanel();
    // The item must have a card in the list, because its position is read without a check.
    const float cardHeight = collectionPanel->GetCollectionItemButton(data.saveKey)->transform->Position().y;
    collectionDetailPanel->gameObject->SetActive(true); // it has no place on the screen before that
    // Keeps the panel's own x. With a card at y 900 and a scale factor of 2, the panel goes to 900
    // - 180 * 2 = 540.
    OpenDetail(data, {collectionDetailPanel->transform->Position().x, cardHeight - DetailDrop * canvas->ScaleFactor()});
}

void CollectionCanvas::HideCollectionDetailPanel() {
    collectionDetailPanel->HideUI();
    detailHide = RestartCoroutine(*this, Close(collectionDetailPanel->gameObject, DetailCloseDelay), detailHide);
}

void CollectionCanvas::ShowNewCollectionPanel(const CollectionUIData& data) {
    newItemHide.Stop(); // the last announcement's would close this one, and leave the player without control
    canvas->sortingOrder = ModalOrder;
    newItemShow = RestartCoroutine(*this, Announce(data), newItemShow);
}

void CollectionCanvas::HideNewCollectionPanel() {
    if (hooks.OnClickCollectButton) hooks.OnClickCollectButton();
    if (hooks.OnClickCloseButton) hooks.OnClickCloseButton();
    newCollectionPanel->HideUI();
    newItemHide = RestartCoroutine(*this, Close(newCollectionPanel->gameObject, PanelCloseDelay), newItemHide);
}

void CollectionCanvas::OpenDetail(const CollectionUIData& data, Vector2 position) {
    detailHide.Stop();
    Reactivate(*collectionDetailPanel->gameObject);
    const bool canUpgrade = hooks.GetCanUpgrade && hooks.GetCanUpgrade(data);
    // The callback holds its own copy of the data, as the click comes long after this reference
    // may be gone.
    collectionDetailPanel->ShowUI(data, canUpgrade, [this, data] { Upgrade(data); }, position);
}

// OnUpgrade runs first, so that the list and the detail panel are then filled from what the hooks
// return after the upgrade. Reopening the list also calls OnClickShowButton again.
void CollectionCanvas::Upgrade(const CollectionUIData& data) {
    if (hooks.OnUpgrade) hooks.OnUpgrade(data);
    ShowCollectionPanel();
    // The new card has not been laid out yet, but will lie where the old one did.
    OpenDetail(hooks.GetNewCollectionUIData ? hooks.GetNewCollectionUIData(data) : data,
               collectionDetailPanel->transform->Position());
}

// Takes the data by value, since the coroutine outlives the caller's reference.
Routine CollectionCanvas::Announce(CollectionUIData data) const {
    co_await WaitSeconds(AnnounceDelay);
    newCollectionPanel->ShowUI(data);
}

Routine CollectionCanvas::Close(Ref<GameObject> panel, float delay) const {
    co_await WaitSeconds(delay);
    panel->SetActive(false);
    // An announcement that is still waiting counts as up. If the list is hidden at 0 and an
    // announcement is requested at 0.5, the list closes at 1.33 with nothing visible, but the
    // order must stay raised for the panel due at 1.5.
    if (!IsUp(*collectionPanel) && !IsUp(*newCollectionPanel) && !newItemShow.IsPending())
        canvas->sortingOrder = HudOrder;
}

} // namespace Borvale
