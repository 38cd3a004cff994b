#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Service.h"

namespace Engine {

// The picture that the game is shown in. Screen points are its pixels, counted from the bottom left.
class Screen : public Service<Screen> {
public:
    explicit Screen(Vector2Int size) : size(size) {}

    static Vector2Int Size() { return Current().size; }
    // Where the picture starts in the window, from the bottom left. The window has bars where it is not zero.
    static Vector2Int Origin() { return Current().origin; }
    // The part that no notch or system bar covers, which in a window is all of it.
    static Rect SafeArea() { return {{}, Size()}; }

    void Resize(Vector2Int newSize, Vector2Int newOrigin = {}) {
        size = glm::max(newSize, 1);
        origin = newOrigin;
    }

private:
    Vector2Int size;
    Vector2Int origin;
};

} // namespace Engine
