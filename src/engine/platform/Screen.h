#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Service.h"

namespace Engine {

// The picture that the game is shown in. Screen points are its pixels, counted from the bottom left.
class Screen : public Service<Screen> {
public:
    explicit Screen(Vector2Int size) : size(size) {}

    static Vector2Int Size() { return Current().size; }

    void Resize(Vector2Int newSize) { size = glm::max(newSize, 1); }

private:
    Vector2Int size;
};

} // namespace Engine
