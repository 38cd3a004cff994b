#pragma once

#include "engine/platform/InputEvent.h"

#include <optional>

union SDL_Event;

namespace Engine {

// What it takes to turn a place in the window into a screen point.
struct WindowShape {
    Vector2Int pixels;
    Vector2Int points = {}; // the mouse's unit, which on a dense display is more than a pixel
    Vector2Int pictureOrigin = {};
};

// Empty for an event that is nothing to the game.
std::optional<InputEvent> Translate(const SDL_Event& event, const WindowShape& shape);

} // namespace Engine
