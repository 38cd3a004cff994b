#pragma once

// Rectangles as parts of a painting. One without area stands for nothing, wherever it lies.

#include "engine/base/Geometry.h"
#include "venmora/common/Namespaces.h"

namespace Venmora::Ingame {

inline bool HasArea(const Rect& rect) {
    return rect.max.x > rect.min.x && rect.max.y > rect.min.y;
}

// The smallest rectangle about both.
inline Rect Union(const Rect& first, const Rect& second) {
    if (!HasArea(second)) return first;
    if (!HasArea(first)) return second;
    return {glm::min(first.min, second.min), glm::max(first.max, second.max)};
}

inline Rect Grown(const Rect& rect, float margin) {
    return {rect.min - margin, rect.max + margin};
}

inline Rect SquareAbout(Vector2 center, float halfSide) {
    return Grown({center, center}, halfSide);
}

} // namespace Venmora::Ingame
