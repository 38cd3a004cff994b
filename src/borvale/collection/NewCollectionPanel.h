#pragma once

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "venmora/ecs/hub/Forward.h"

namespace Engine {
class Button;
class Picture;
} // namespace Engine

namespace Borvale {

struct CollectionUIData;

// Announces what a chest held.
class NewCollectionPanel : public Component {
public:
    void ShowUI(const CollectionUIData& data) const;
    // It stays active until its animation is over.
    void HideUI() const;

    Ref<Picture> icon;
    Ref<Text> effectDescText;
    Ref<Text> effectValueText;
    Ref<Button> okButton;
    Ref<Animator> animator;

    Event<> OnClickedOkButton;

    REFLECT(NewCollectionPanel, Component, icon, effectDescText, effectValueText, okButton, animator)

private:
    void Awake() override;
};

} // namespace Borvale
