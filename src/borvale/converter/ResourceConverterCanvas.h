#pragma once

#include "borvale/data/components/CanvasOpenFieldComponent.h"
#include "borvale/data/components/ResourceConverterComponent.h"
#include "borvale/data/views/Sheet.h"

namespace Engine {
class Picture;
} // namespace Engine

namespace Borvale {

class ResourceAutoGeneratingPanel;

// The sheet that is open while the player stands at a converter: the trade, and a panel for each place of work.
class ResourceConverterCanvas : public AGameCanvas, public IGameCanvasOpenableField {
public:
    using Slot = ResourceConverterComponent::ResourceAutoGeneratingData;

    void Initialize(std::function<void()> onClickedConvertButton, std::function<void(int)> onClickedPanelButton,
                    std::function<bool(const Slot&)> checkButtonInteractable,
                    std::function<void(float)> onConvertAmountSliderValueChanged);

    bool isShow() const override { return sheet.IsOpen(); }
    void Show(AGameSystem& calledSystem, CanvasOpenFieldComponent& opener) override;
    void Hide(AGameSystem&) override { sheet.Close(); }

    float convertSliderValue() const;
    void UpdateConvertAmount(int amount) const;
    void UpdateSliderValue(int amount, int maxAmount) const;
    // Of the trade's button and slider.
    void UpdateInteractable(bool isActive) const;

    void SetupAutoGeneratingPanels(const ResourceConverterComponent& converter);
    // Does nothing while the sheet is closed.
    void UpdateAutoGeneratingPanels(const ResourceConverterComponent& converter) const;

    Ref<ResourceAutoGeneratingPanel> autoGeneratingPanelBase; // an inactive pattern; its copies go beside it
    Ref<GameObject> convertPanelParent;
    Ref<Animator> convertPanelAnimator;
    Ref<Picture> sourceIconImage;
    Ref<Picture> destIconImage;
    Ref<Slider> convertAmountSlider;
    Ref<Text> sourceReqAmountText;
    Ref<Text> destAmountText;
    Ref<Button> convertButton;
    Ref<Button> closeButton;

    std::vector<Ref<ResourceAutoGeneratingPanel>> autoGeneratingPanels;

    REFLECT(ResourceConverterCanvas, AGameCanvas, autoGeneratingPanelBase, convertPanelParent, convertPanelAnimator,
            sourceIconImage, destIconImage, convertAmountSlider, sourceReqAmountText, destAmountText, convertButton,
            closeButton)

private:
    void AddPanel();

    Sheet sheet;
    std::function<void(int)> onClickedButton;
    std::function<bool(const Slot&)> fncCheckButtonInteractable;
};

} // namespace Borvale
