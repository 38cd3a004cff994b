#pragma once

#include "engine/base/Geometry.h"

#include <array>

namespace Engine {

// The space that a camera sees.
class Frustum {
public:
    explicit Frustum(const Matrix4& worldToClip) {
        const Matrix4 rows = glm::transpose(worldToClip);
        for (int axis = 0; axis < 3; ++axis) {
            planes[2 * axis] = rows[3] + rows[axis];
            planes[2 * axis + 1] = rows[3] - rows[axis];
        }
    }

    // Never false for a box that reaches inside; may be true for one just beyond an edge.
    bool Intersects(const Bounds& box) const {
        const Vector3 center = box.Center();
        const Vector3 extents = box.Extents();
        return std::all_of(planes.begin(), planes.end(), [&](const Vector4& plane) {
            const Vector3 normal = plane;
            return glm::dot(normal, center) + glm::dot(glm::abs(normal), extents) + plane.w >= 0;
        });
    }

private:
    std::array<Vector4, 6> planes; // facing inwards
};

} // namespace Engine
