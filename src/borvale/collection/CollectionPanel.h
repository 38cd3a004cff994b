#pragma once

#include "borvale/collection/CollectionUIData.h"
#include "engine/base/Event.h"
#include "engine/scene/Template.h"
#include "venmora/ecs/hub/Forward.h"

namespace Engine {
class Button;
} // namespace Engine

namespace Borvale {

class CollectionItemButton;

// The list of the items that the player owns.
class CollectionPanel : public Component {
public:
    // Makes every card anew, and deals them one after the other.
    void ShowUI(const std::vector<CollectionUIData>& collection,
                const std::function<void(const CollectionUIData&)>& onClickedCollectionItemButton);
    void HideUI() const;
    // Empty when the list has no such item.
    Ref<CollectionItemButton> GetCollectionItemButton(const std::string& saveKey) const;

    Template<CollectionItemButton> collectionItemButtonPrefab;
    Ref<Transform> collectionItemButtonsParent;
    Ref<Button> okButton;
    Ref<Animator> animator;

    Event<> OnClickedOkButton;
    Event<> onCompletedHideAnimation;

    REFLECT(CollectionPanel, Component, collectionItemButtonPrefab, collectionItemButtonsParent, okButton, animator)

private:
    using Buttons = std::vector<std::pair<std::string, Ref<CollectionItemButton>>>;

    void Awake() override;
    static Routine ShowButtonsIE(Buttons buttons, float interval);

    Buttons collectionItemButtons;
    TaskHandle dealing;
};

} // namespace Borvale
