/*
 * Flips a value on a click and activates the view that goes with it; enabling and field changes
 * refresh the views without raising the event.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/GameObject.h"

namespace Engine {

void Toggle::SetIsOn(bool value) {
    // Stored before the views and the event, so handlers already read the new value.
    if (std::exchange(isOn, value) == value) return;
    ShowValue();
    onValueChanged(value);
}

void Toggle::OnPointerClick(const Pointer&) {
    if (IsInteractable()) SetIsOn(!isOn);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowValue();
}

void Toggle::OnFieldsChanged() {
    Selectable::OnFieldsChanged();
    ShowValue();
}

void Toggle::ShowValue() {
    if (onView) onView->SetActive(isOn);
    if (offView) offView->SetActive(!isOn);
}

} // namespace Engine
