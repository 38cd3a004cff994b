/*
 * Turns a press or drag into a value from 0 to 1 and shows it by moving the horizontal anchors of
 * the fill and the handle. Input goes through SetValue, which raises the event, while enabling and
 * field changes only refresh the view through ShowValue.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void Slider::SetValue(float newValue) {
    // NaN equals nothing, not even itself, so if stored it would count as a change at every call.
    newValue = std::isnan(newValue) ? 0 : Clamp01(newValue);
    if (std::exchange(value, newValue) == newValue) return;
    ShowValue();
    onValueChanged(newValue);
}

void Slider::OnPointerDown(const Pointer& pointer) {
    Selectable::OnPointerDown(pointer);
    // A press alone already moves the value to the finger.
    OnDrag(pointer);
}

void Slider::OnDrag(const Pointer& pointer) {
    if (!IsInteractable()) return;
    const Ref<RectTransform>& part = handle ? handle : fill;
    // The parent is measured because the part itself moves with the value. On a track from -100 to
    // 100, a finger at -50 gives 0.25.
    const RectTransform& track = RectTransform::Of(part ? *part->transform->Parent()->gameObject : *gameObject);
    SetValue(InverseLerp(track.LocalRect().min.x, track.LocalRect().max.x, track.ScreenToLocal(pointer.position).x));
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    ShowValue();
}

void Slider::OnFieldsChanged() {
    Selectable::OnFieldsChanged();
    ShowValue();
}

void Slider::ShowValue() {
    const auto span = [](RectTransform& part, float from, float to) {
        part.SetAnchors({{from, part.GetAnchors().min.y}, {to, part.GetAnchors().max.y}});
    };
    // Reflected fields can be set without SetValue, so the range is enforced here too.
    value = Clamp01(value);
    if (handle) span(*handle, value, value);
    if (!fill) return;
    span(*fill, 0, value);
    fill->gameObject->SetActive(value > 0);
}

} // namespace Engine
