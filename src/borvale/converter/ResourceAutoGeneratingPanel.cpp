/*
 * Draws one work place of the converter: Initialize wires the button, and UpdateData repaints
 * everything from the slot's timer and saved state.
 */
#include "borvale/converter/ResourceAutoGeneratingPanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"
#include "venmora/outgame/item/CurrencyModel.h"

namespace Borvale {

void ResourceAutoGeneratingPanel::Initialize(std::function<void()> onClickedButton) {
    button->onClick.Subscribe(this, std::move(onClickedButton));
}

void ResourceAutoGeneratingPanel::UpdateData(
    const ResourceConverterComponent::ResourceAutoGeneratingData& generatingData, bool isButtonInteractable) const {
    // The slot must have its save record by now.
    const auto& saved = *generatingData.saveData;
    resourceImage->sprite = generatingData.targetModel->sprite;
    generateAmountText->SetText(fmt::format("{}/{}", saved.holdingAmount, generatingData.maxHoldable));
    // 3 seconds into an interval of 6 fills half the image.
    fillImage->fillAmount = generatingData.timeCounter / generatingData.interval;
    // Until a minion is assigned the lock and the friend text show, afterwards the claim text.
    lockRoot->SetActive(!saved.assigned);
    reqFriendText->gameObject->SetActive(!saved.assigned);
    claimText->gameObject->SetActive(saved.assigned);
    button->SetInteractable(isButtonInteractable);
}

} // namespace Borvale
