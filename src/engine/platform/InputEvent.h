#pragma once

#include "engine/base/Math.h"

#include <variant>

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

enum class EditKey { Backspace, Delete, Left, Right, Home, End, Enter, Escape };

// Typed UTF-8 text, or a key that edits it.
using Keystroke = std::variant<std::string, EditKey>;

// A finger or the mouse goes down, moves or goes up at a screen point.
struct PointerEvent {
    bool isMouse = false;
    int64_t finger = 0; // any number that is its own while it is down
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
};

struct FocusEvent {
    bool hasFocus = true;
};

// The picture has a new size or a new place in the window.
struct ResizeEvent {
    Vector2Int size;
    Vector2Int origin = {};
};

// What a Device reports.
using InputEvent = std::variant<PointerEvent, Keystroke, FocusEvent, ResizeEvent>;

} // namespace Engine
