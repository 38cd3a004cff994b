/*
 * Derives a control's state from whether it is interactable and how many fingers are on it, and
 * shows changes of that state. Whatever may alter the state calls ShowState, which compares it
 * with shownState and starts the tint and the change of scale together. Enabling and disabling
 * bypass that comparison and apply the look at once.
 */
#include "engine/ui/Selectable.h"

#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

constexpr float SinkDuration = 0.07f;

} // namespace

Color ColorBlock::Of(SelectionState state) const {
    switch (state) {
    case SelectionState::Normal: return normal * multiplier;
    case SelectionState::Highlighted: return highlighted * multiplier;
    case SelectionState::Pressed: return pressed * multiplier;
    case SelectionState::Selected: return selected * multiplier;
    case SelectionState::Disabled: return disabled * multiplier;
    }
    return Color::Black() * multiplier;
}

void Selectable::SetInteractable(bool value) {
    interactable = value;
    ShowState();
}

// Disabled wins over any fingers; Highlighted and Selected do not arise here.
SelectionState Selectable::State() const {
    if (!interactable) return SelectionState::Disabled;
    return fingerCount > 0 ? SelectionState::Pressed : SelectionState::Normal;
}

float Selectable::DrawnScale() const {
    const float target = shownState == SelectionState::Pressed ? pressedScale : 1;
    return Lerp(scaleAtChange, target, (Time::UnscaledElapsed() - changeTime) / SinkDuration);
}

void Selectable::OnPointerDown(const Pointer&) {
    // Counted even when not interactable, so a control that becomes interactable under a resting
    // finger shows as pressed.
    ++fingerCount;
    ShowState();
    if (interactable) onPress();
}

void Selectable::OnPointerUp(const Pointer&) {
    // OnDisable forgets the fingers, so one may lift that is no longer counted. It must neither
    // take the count below zero nor raise onRelease.
    if (fingerCount == 0) return;
    --fingerCount;
    ShowState();
    onRelease();
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    if (!targetGraphic) return;
    targetGraphic->isGreyed = greyWhenDisabled && state == SelectionState::Disabled;
    targetGraphic->CrossFadeColor(colors.Of(state), instant ? 0 : colors.fadeDuration);
}

void Selectable::Awake() {
    RectTransform::Of(*gameObject);
    if (!targetGraphic) targetGraphic = gameObject->GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    shownState = State();
    DoStateTransition(shownState, true);
}

void Selectable::OnDisable() {
    fingerCount = 0;
    // With both the start and the target at 1, DrawnScale gives 1 whatever the time.
    scaleAtChange = 1;
    shownState = SelectionState::Normal;
    DoStateTransition(shownState, true);
}

void Selectable::ShowState() {
    // While it is not running nothing is shown; OnEnable catches up with the state.
    if (!IsRunning() || State() == shownState) return;
    // Must come before the next two lines, as DrawnScale reads both fields. A release halfway down
    // to a pressedScale of 0.9 thus starts from 0.95 and does not jump.
    scaleAtChange = DrawnScale();
    changeTime = Time::UnscaledElapsed();
    shownState = State();
    DoStateTransition(shownState, false);
}

} // namespace Engine
