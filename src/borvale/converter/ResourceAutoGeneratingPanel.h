#pragma once

#include "borvale/data/components/ResourceConverterComponent.h"
#include "engine/scene/Component.h"

namespace Engine {
class Button;
class Picture;
} // namespace Engine

namespace Borvale {

// One place of work on the converter's sheet. Its button posts a minion there, and from then on collects.
class ResourceAutoGeneratingPanel : public Component {
public:
    void Initialize(std::function<void()> onClickedButton);
    void UpdateData(const ResourceConverterComponent::ResourceAutoGeneratingData& generatingData,
                    bool isButtonInteractable) const;

    Ref<Button> button;
    Ref<Picture> resourceImage;
    Ref<Picture> fillImage; // fills up with each unit
    Ref<GameObject> lockRoot;
    Ref<Text> generateAmountText;
    Ref<Text> reqFriendText;
    Ref<Text> claimText;

    REFLECT(ResourceAutoGeneratingPanel, Component, button, resourceImage, fillImage, lockRoot, generateAmountText,
            reqFriendText, claimText)
};

} // namespace Borvale
