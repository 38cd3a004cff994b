/*
 * Fills the sheet of one converter and passes its input on. Initialize stores the handlers that
 * panel clicks and panel refreshes call, so it has to run before either. Show reads the converter
 * from the opener's entity, prepares one panel for each slot and opens the sheet; after that,
 * callers push new amounts, the slider position and slot states into it.
 */
#include "borvale/converter/ResourceConverterCanvas.h"

#include "borvale/converter/ResourceAutoGeneratingPanel.h"
#include "borvale/data/views/RequireCurrencyView.h"
#include "engine/ui/Button.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "venmora/common/GameObjectExtensions.h"
#include "venmora/ecs/entity/Entity.h"
#include "venmora/outgame/item/CurrencyModel.h"

namespace Borvale {

void ResourceConverterCanvas::Initialize(std::function<void()> onClickedConvertButton,
                                         std::function<void(int)> onClickedPanelButton,
                                         std::function<bool(const Slot&)> checkButtonInteractable,
                                         std::function<void(float)> onConvertAmountSliderValueChanged) {
    convertButton->onClick.Subscribe(this, std::move(onClickedConvertButton));
    convertAmountSlider->onValueChanged.Subscribe(this, std::move(onConvertAmountSliderValueChanged));
    onClickedButton = std::move(onClickedPanelButton);
    fncCheckButtonInteractable = std::move(checkButtonInteractable);
}

// The entity that owns the opener has to carry a ResourceConverterComponent as well. The amounts
// written here come from the converter's own rate and stand until UpdateConvertAmount replaces
// them.
void ResourceConverterCanvas::Show(AGameSystem&, CanvasOpenFieldComponent& opener) {
    const auto& converter = opener.owner->Get<ResourceConverterComponent>();
    sourceIconImage->sprite = converter.sourceType->sprite;
    destIconImage->sprite = converter.destType->sprite;
    sourceReqAmountText->SetText(std::to_string(converter.sourceReqAmount));
    destAmountText->SetText(std::to_string(converter.destGetAmount));
    // This settles only how many panels are visible. Their contents come from
    // UpdateAutoGeneratingPanels, which returns early until the sheet has been opened below.
    SetupAutoGeneratingPanels(converter);
    sheet.Open(*convertPanelParent, *convertPanelAnimator, *closeButton);
}

float ResourceConverterCanvas::convertSliderValue() const {
    return convertAmountSlider->Value();
}

// One number goes to both texts, so the sheet shows a trade of one for one: 20 given, 20 received.
void ResourceConverterCanvas::UpdateConvertAmount(int amount) const {
    sourceReqAmountText->SetText(std::to_string(amount));
    destAmountText->SetText(std::to_string(amount));
}

void ResourceConverterCanvas::UpdateSliderValue(int amount, int maxAmount) const {
    // The slider takes a fraction: 5 of 20 becomes 0.25. A maximum of 0 is caught first, since 0 /
    // 0 in floats gives NaN.
    convertAmountSlider->SetValue(maxAmount == 0 ? 0 : static_cast<float>(amount) / static_cast<float>(maxAmount));
}

void ResourceConverterCanvas::UpdateInteractable(bool isActive) const {
    convertButton->SetInteractable(isActive);
    convertAmountSlider->SetInteractable(isActive);
    destAmountText->color = isActive ? Color::White() : CannotPayColor;
}

// Panels are reused between converters, and the list grows but does not shrink. After a converter
// with three slots, one with a single slot keeps three panels and shows the first.
void ResourceConverterCanvas::SetupAutoGeneratingPanels(const ResourceConverterComponent& converter) {
    const size_t count = converter.autoGeneratingDatas.size();
    while (autoGeneratingPanels.size() < count) AddPanel();
    // Runs over the panels rather than the slots, so that surplus ones from an earlier converter
    // are hidden.
    for (size_t i = 0; i < autoGeneratingPanels.size(); ++i) autoGeneratingPanels[i]->gameObject->SetActive(i < count);
}

void ResourceConverterCanvas::UpdateAutoGeneratingPanels(const ResourceConverterComponent& converter) const {
    if (!isShow()) return;
    // Where two spots overlap, the panels may be another converter's.
    for (size_t i = 0; i < std::min(converter.autoGeneratingDatas.size(), autoGeneratingPanels.size()); ++i) {
        const Slot& slot = converter.autoGeneratingDatas[i];
        autoGeneratingPanels[i]->UpdateData(slot, fncCheckButtonInteractable(slot));
    }
}

void ResourceConverterCanvas::AddPanel() {
    auto& panel = InstantiatePattern(*autoGeneratingPanelBase, autoGeneratingPanelBase->transform->Parent());
    // The size before the panel is appended is its index: 0 for the first. It is captured by value
    // and matches the slot's position, so Initialize has to come before emplace_back.
    panel.Initialize([this, index = static_cast<int>(autoGeneratingPanels.size())] { onClickedButton(index); });
    autoGeneratingPanels.emplace_back(panel);
}

} // namespace Borvale
