#pragma once

#include "engine/base/Event.h"
#include "engine/base/Service.h"
#include "engine/platform/InputEvent.h"

#include <deque>
#include <span>

namespace Engine {

class Device;

// A finger on the screen, or the mouse with its left button down.
struct Touch {
    int fingerId = 0; // the lowest number that was free when it began, or Input::MouseId
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
    Vector2 delta; // since the last frame
};

// What the player does in this frame. Every touch is seen as Began in one frame and as Ended or Canceled in a later
// one, however short it was. Losing focus cancels the touches in progress.
class Input : public Service<Input> {
public:
    static constexpr int MouseId = -1;

    explicit Input(Device& device) : device(device) {}

    // The fingers, by rising id.
    static std::span<const Touch> Touches();
    // Null unless the left button is down or went up in this frame.
    static const Touch* Mouse();
    // The mouse and the fingers together.
    static std::span<const Touch> Pointers() { return Current().pointers; }
    // Whether the mouse stands in for a finger: true until the screen is touched, and again once the mouse is used.
    static bool IsMouseMode() { return Current().isMouseMode; }

    // Keystrokes arrive only while typing is on.
    static void SetTyping(bool isTyping);
    static std::span<const Keystroke> Keystrokes() { return Current().keystrokes; }

    // Takes in what the device reports.
    void BeginFrame();

    Event<bool> onFocusChanged;

private:
    // False when the event has to wait for the next frame.
    bool Apply(const PointerEvent& event);
    bool Apply(const Keystroke& keystroke);
    bool Apply(const FocusEvent& event);
    bool Apply(const ResizeEvent& event);
    void Begin(const PointerEvent& event);
    Touch* Find(const PointerEvent& event);

    Device& device;
    std::deque<InputEvent> waiting;
    std::vector<Touch> pointers;
    std::vector<int64_t> deviceFingers; // by finger id
    std::vector<Keystroke> keystrokes;
    bool isMouseMode = true;
    bool isTyping = false;
    bool hasFocus = true;
};

} // namespace Engine
