/*
 * Turns the device's event stream into a steady picture of touches, mouse and keystrokes for each
 * frame. BeginFrame ages the old state, queues new events and applies them in order until one has
 * to wait; that event and all behind it stay queued for the next frame. This way a touch that
 * begins and ends between two frames is still seen in both phases. The list of pointers stays
 * sorted by finger id, which the lookup of the mouse and the choice of new ids rely on.
 */
#include "engine/platform/Input.h"

#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"

namespace Engine {
namespace {

bool IsOver(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

} // namespace

std::span<const Touch> Input::Touches() {
    // The mouse, when present, is the first entry, so skipping one leaves just the fingers.
    return Pointers().subspan(Mouse() ? 1 : 0);
}

const Touch* Input::Mouse() {
    const std::span<const Touch> all = Pointers();
    return !all.empty() && all.front().fingerId == MouseId ? &all.front() : nullptr;
}

void Input::SetTyping(bool isTyping) {
    Current().isTyping = isTyping;
    Current().device.SetTyping(isTyping);
}

void Input::BeginFrame() {
    keystrokes.clear();
    // Finished touches stay for the frame in which they ended and are dropped at the start of the
    // next.
    std::erase_if(pointers, IsOver);
    for (Touch& touch : pointers) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }

    for (InputEvent& event : device.TakeEvents()) waiting.push_back(std::move(event));
    // An Apply that returns false leaves its event at the front, so later events cannot overtake
    // it.
    while (!waiting.empty() && std::visit([this](const auto& event) { return Apply(event); }, waiting.front()))
        waiting.pop_front();
}

bool Input::Apply(const PointerEvent& event) {
    Touch* touch = Find(event);
    if (!touch) {
        if (event.phase == TouchPhase::Began) Begin(event);
        return true;
    }
    // The beginning must be visible for a whole frame, so even a move waits.
    if (touch->phase == TouchPhase::Began) return false;
    // Late events of a finished touch are dropped, but a new beginning waits until the old entry
    // is gone.
    if (IsOver(*touch)) return event.phase != TouchPhase::Began;
    if (event.phase == TouchPhase::Began) {
        // Its release was never reported.
        touch->phase = TouchPhase::Canceled;
        return false;
    }
    // Keeps a touch that did not move Stationary.
    if (event.phase == TouchPhase::Moved && event.position == touch->position) return true;
    touch->phase = event.phase;
    // Moves within one frame add up: from 10 to 13 to 15 gives a delta of 5.
    touch->delta += event.position - touch->position;
    touch->position = event.position;
    return true;
}

bool Input::Apply(const Keystroke& keystroke) {
    if (isTyping) keystrokes.push_back(keystroke);
    return true;
}

bool Input::Apply(const FocusEvent& event) {
    if (event.hasFocus == hasFocus) return true;
    if (!event.hasFocus) {
        // Waits a frame, so that a touch just begun is seen as Began before it is canceled.
        if (std::ranges::count(pointers, TouchPhase::Began, &Touch::phase) > 0) return false;
        for (Touch& touch : pointers)
            if (!IsOver(touch)) touch.phase = TouchPhase::Canceled;
    }
    hasFocus = event.hasFocus;
    onFocusChanged(hasFocus);
    return true;
}

bool Input::Apply(const ResizeEvent& event) {
    Screen::Current().Resize(event.size, event.origin);
    return true;
}

void Input::Begin(const PointerEvent& event) {
    // The mode stays while anything is held, so that whoever saw a touch begin also sees it end.
    if (pointers.empty()) isMouseMode = event.isMouse;

    int id = MouseId;
    if (!event.isMouse) {
        id = 0;
        // Finds the lowest free id, which works only on sorted ids: with 0, 1 and 3 held, the new
        // finger gets 2.
        for (const Touch& touch : pointers)
            if (touch.fingerId == id) ++id;
        deviceFingers.resize(std::max<size_t>(deviceFingers.size(), id + 1));
        // Find needs this to match later events, as the device's own finger number differs from
        // the id given here.
        deviceFingers[id] = event.finger;
    }
    const auto place = std::ranges::lower_bound(pointers, id, {}, &Touch::fingerId);
    // Inserting at the lower bound keeps the list sorted.
    pointers.insert(place, {.fingerId = id, .phase = TouchPhase::Began, .position = event.position});
}

Touch* Input::Find(const PointerEvent& event) {
    const auto found = std::ranges::find_if(pointers, [&](const Touch& touch) {
        if (touch.fingerId == MouseId) return event.isMouse;
        return !event.isMouse && deviceFingers[touch.fingerId] == event.finger;
    });
    return found == pointers.end() ? nullptr : &*found;
}

} // namespace Engine
