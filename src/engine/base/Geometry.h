#pragma once

#include "engine/base/Math.h"

namespace Engine {

struct Ray {
    Vector3 origin;
    Vector3 direction;

    Vector3 PointAt(float distance) const { return origin + direction * distance; }
};

// An axis-aligned rectangle, edges included.
struct Rect {
    Vector2 min;
    Vector2 max;

    Vector2 Size() const { return max - min; }
    Vector2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vector2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    // Edges included.
    bool Overlaps(const Rect& other) const {
        return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
    }
    // The smallest rectangle that holds both.
    Rect Joined(const Rect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    bool operator==(const Rect&) const = default;
};

// An axis-aligned box, faces included.
struct Bounds {
    Vector3 min;
    Vector3 max;

    Vector3 Size() const { return max - min; }
    Vector3 Center() const { return (min + max) * 0.5f; }
    Vector3 Extents() const { return Size() * 0.5f; }
    bool Intersects(const Bounds& other) const {
        return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
    }
    // The smallest box about this one after it has been moved, turned and scaled.
    Bounds Transformed(const Matrix4& matrix) const {
        const Vector3 center = matrix * Vector4(Center(), 1);
        const Vector3 half = Extents();
        const Vector3 reach =
            glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z;
        return {center - reach, center + reach};
    }
    bool operator==(const Bounds&) const = default;
};

} // namespace Engine
