/*
 * Edits a line of UTF-8 text from the frame's keystrokes while the field has the focus. Typing and
 * erasing both go through SetText, which refreshes the label and raises the event. Focus begins
 * with a click and is checked every frame against the event system's selection.
 */
#include "engine/ui/InputField.h"

#include "engine/base/Time.h"
#include "engine/platform/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

namespace Engine {
namespace {

constexpr float BlinkPeriod = 1;

} // namespace

void InputField::SetText(std::string value) {
    // Setting the same text raises no event, so a listener may write the value back without
    // looping.
    if (value == text) return;
    text = std::move(value);
    ShowText();
    onValueChanged(text);
}

void InputField::OnPointerClick(const Pointer&) {
    SetFocused(IsInteractable());
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    ShowText();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    SetFocused(false);
}

void InputField::Update() {
    if (!isFocused) return;
    // A press anywhere else changes the selection, which ends the typing here.
    if (EventSystem::Selected() != gameObject || !IsInteractable()) return SetFocused(false);
    for (const Keystroke& keystroke : Input::Keystrokes()) {
        const auto* typed = std::get_if<std::string>(&keystroke);
        typed ? Type(*typed) : Press(std::get<EditKey>(keystroke));
        // Enter, Escape or a listener may have ended the typing; the remaining keystrokes are then
        // dropped.
        if (!isFocused) return;
    }
    ShowText();
}

void InputField::SetFocused(bool value) {
    if (std::exchange(isFocused, value) == value) return;
    Input::SetTyping(value);
    ShowText();
}

// Integers take digits, and a minus only at the very start: "-5" typed into an empty field stays,
// while "1-2" becomes "12". The whole string is set at once and raises at most one event.
void InputField::Type(const std::string& typed) {
    std::string line = text;
    for (const char byte : typed) {
        const bool belongsInNumber = (byte >= '0' && byte <= '9') || (byte == '-' && line.empty());
        if (content != Content::Integer || belongsInNumber) line += byte;
    }
    SetText(std::move(line));
}

void InputField::Press(EditKey key) {
    if (key == EditKey::Enter || key == EditKey::Escape) SetFocused(false);
    if (key != EditKey::Backspace || text.empty()) return;
    // Removes a whole character, not a byte: for a two-byte "é" the length goes from 2 to 1, then
    // past the continuation byte to 0.
    size_t length = text.size() - 1;
    while (length > 0 && IsContinuationByte(text[length])) --length;
    SetText(text.substr(0, length));
}

void InputField::ShowText() {
    if (placeholder) placeholder->SetActive(text.empty() && !isFocused);
    if (!label) return;
    const size_t length = text.size() - std::count_if(text.begin(), text.end(), IsContinuationByte);
    const bool showsCaret = isFocused && std::fmod(Time::UnscaledElapsed(), BlinkPeriod) < BlinkPeriod / 2;
    // The caret is always set, so that its blinking moves nothing.
    label->richText = false;
    label->SetText((content == Content::Password ? std::string(length, '*') : text) + '|');
    // The caret counts as one more character: three letters show 3 or 4, half a second each.
    label->maxVisibleCharacters = static_cast<int>(length) + (showsCaret ? 1 : 0);
}

} // namespace Engine
