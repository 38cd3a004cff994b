#pragma once

#include "borvale/collection/CollectionUIData.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "venmora/ecs/system/AGameCanvas.h"

namespace Engine {
class Button;
class Canvas;
} // namespace Engine

namespace Borvale {

class CollectionDetailPanel;
class CollectionPanel;
class NewCollectionPanel;

// The collection button and its three panels. The canvas comes to the front while the list or an announcement is up.
class CollectionCanvas : public AGameCanvas {
public:
    // Any may be left empty.
    struct Hooks {
        std::function<std::vector<CollectionUIData>()> GetCollection;
        std::function<CollectionUIData(const CollectionUIData&)> GetNewCollectionUIData;
        std::function<bool(const CollectionUIData&)> GetCanUpgrade;
        std::function<void(const CollectionUIData&)> OnUpgrade;
        std::function<bool()> GetCanShow; // whether the button may open the list now
        std::function<void()> OnClickShowButton;
        std::function<void()> OnClickCloseButton;   // of the list or of an announcement
        std::function<void()> OnClickCollectButton; // of an announcement
    };

    // Leaves everything hidden.
    void SetupUI(Hooks canvasHooks);
    void ShowCollectionButton();
    void SetCollectionButtonInteractable(bool isInteractable) const;

    void ShowCollectionPanel();
    void HideCollectionPanel();
    // Opens below the item's card, or closes if it is open on that item already.
    void ShowCollectionDetailPanel(const CollectionUIData& data);
    void HideCollectionDetailPanel();
    // After a moment, in which the chest is seen to open.
    void ShowNewCollectionPanel(const CollectionUIData& data);
    void HideNewCollectionPanel();

    Ref<Button> collectionButton;
    Ref<CollectionPanel> collectionPanel;
    Ref<CollectionDetailPanel> collectionDetailPanel;
    Ref<NewCollectionPanel> newCollectionPanel;

    REFLECT(CollectionCanvas, AGameCanvas, collectionButton, collectionPanel, collectionDetailPanel, newCollectionPanel)

private:
    void OpenDetail(const CollectionUIData& data, Vector2 position);
    void Upgrade(const CollectionUIData& data);
    Routine Announce(CollectionUIData data) const;
    // Deactivates the panel after a while, and steps back once nothing is up any more.
    Routine Close(Ref<GameObject> panel, float delay) const;

    Ref<Canvas> canvas;
    Hooks hooks;
    TaskHandle listHide;
    TaskHandle detailHide;
    TaskHandle newItemHide;
    TaskHandle newItemShow;
};

} // namespace Borvale
