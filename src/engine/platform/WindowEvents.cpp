/*
 * Turns SDL events into the engine's input events, or into nothing when the game has no use for
 * them. Translate picks a helper by event type. Mouse and finger positions both become fractions
 * of the window first, and ScreenPoint then maps these to pixels of the picture.
 */
#include "engine/platform/WindowEvents.h"

#include <SDL.h>

namespace Engine {
namespace {

// From a fraction of the window, counted from its top left.
Vector2 ScreenPoint(Vector2 fraction, const WindowShape& shape) {
    // In a window of 1000 by 800 pixels with the picture starting at (200, 0), the fraction (0.5,
    // 0.25) becomes (500, 600) and then (300, 600). Points on the bars are not clamped: a fraction
    // of 0.1 across gives -100.
    return Vector2(fraction.x, 1 - fraction.y) * Vector2(shape.pixels) - Vector2(shape.pictureOrigin);
}

InputEvent FromMouse(TouchPhase phase, Vector2 point, const WindowShape& shape) {
    // SDL reports the mouse in window points, which may be larger than pixels: 270 of 540 points
    // is 0.5, whatever the pixel size. The lower bound of 1 avoids dividing by zero.
    const Vector2 fraction = point / Vector2(glm::max(shape.points, 1));
    return PointerEvent{.isMouse = true, .phase = phase, .position = ScreenPoint(fraction, shape)};
}

std::optional<InputEvent> FromButton(TouchPhase phase, const SDL_MouseButtonEvent& event, const WindowShape& shape) {
    if (event.button != SDL_BUTTON_LEFT) return {};
    return FromMouse(phase, {event.x, event.y}, shape);
}

// SDL gives finger positions as fractions already, so they need no division.
std::optional<InputEvent> FromFinger(TouchPhase phase, const SDL_TouchFingerEvent& event, const WindowShape& shape) {
    // The fingers on a touchpad point at no place on the screen.
    if (SDL_GetTouchDeviceType(event.touchId) > SDL_TOUCH_DEVICE_DIRECT) return {};
    return PointerEvent{.finger = event.fingerId, .phase = phase, .position = ScreenPoint({event.x, event.y}, shape)};
}

std::optional<InputEvent> FromKey(SDL_Keycode key) {
    switch (key) {
    case SDLK_BACKSPACE: return EditKey::Backspace;
    case SDLK_DELETE: return EditKey::Delete;
    case SDLK_LEFT: return EditKey::Left;
    case SDLK_RIGHT: return EditKey::Right;
    case SDLK_HOME: return EditKey::Home;
    case SDLK_END: return EditKey::End;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return EditKey::Enter;
    case SDLK_ESCAPE: return EditKey::Escape;
    default: return {};
    }
}

std::optional<InputEvent> FromWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: return FocusEvent{true};
    case SDL_WINDOWEVENT_FOCUS_LOST:
    // Minimizing counts as losing focus, so a window that does both can report it twice.
    case SDL_WINDOWEVENT_MINIMIZED: return FocusEvent{false};
    default: return {};
    }
}

} // namespace

std::optional<InputEvent> Translate(const SDL_Event& event, const WindowShape& shape) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN: return FromButton(TouchPhase::Began, event.button, shape);
    case SDL_MOUSEBUTTONUP: return FromButton(TouchPhase::Ended, event.button, shape);
    // Passed on whether or not a button is down.
    case SDL_MOUSEMOTION: return FromMouse(TouchPhase::Moved, {event.motion.x, event.motion.y}, shape);
    case SDL_FINGERDOWN: return FromFinger(TouchPhase::Began, event.tfinger, shape);
    case SDL_FINGERUP: return FromFinger(TouchPhase::Ended, event.tfinger, shape);
    case SDL_FINGERMOTION: return FromFinger(TouchPhase::Moved, event.tfinger, shape);
    case SDL_TEXTINPUT: return Keystroke(std::string(event.text.text));
    // Repeats are not filtered out, so a held key keeps sending its edit.
    case SDL_KEYDOWN: return FromKey(event.key.keysym.sym);
    case SDL_WINDOWEVENT: return FromWindow(event.window);
    default: return {};
    }
}

} // namespace Engine
