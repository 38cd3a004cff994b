/*
 * Declares the panel that compares an item's two values; its owner fills and places it through
 * ShowUI and learns of the closing click through OnClickedOkButton.
 */
#pragma once

#include "borvale/collection/CollectionUIData.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "venmora/ecs/hub/Forward.h"

namespace Engine {
class Button;
} // namespace Engine

namespace Borvale {

class CollectionItemButton;

// Shows what one item gives now and at its next level, and offers the upgrade.
class CollectionDetailPanel : public Component {
public:
    // Each call replaces the upgrade callback of the one before.
    void ShowUI(const CollectionUIData& data, bool canUpgrade, std::function<void()> onClickedUpgradeButton,
                Vector2 showPos);
    // Only starts the animation, so the owner has to deactivate the object afterwards.
    void HideUI() const;

    Ref<Text> titleText;
    Ref<CollectionItemButton> collectionItemButton;
    Ref<Text> descText;
    Ref<Text> valueBeforeText;
    Ref<Text> valueAfterText;
    Ref<Button> upgradeButton;
    Ref<Button> okButton;
    Ref<Animator> animator;

    Event<> OnClickedOkButton;
    // Not cleared on hiding, so it tells what is open only while the panel is up.
    CollectionUIData currentShowData;

    REFLECT(CollectionDetailPanel, Component, titleText, collectionItemButton, descText, valueBeforeText,
            valueAfterText, upgradeButton, okButton, animator)

private:
    void Awake() override;
};

} // namespace Borvale
