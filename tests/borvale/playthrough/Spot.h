#pragma once

#include "engine/physics/WorldShape.h"
#include "venmora/common/Namespaces.h"

namespace Borvale::Playthrough {

// A patch of ground: what a shape covers when it is seen from above.
class Spot {
public:
    explicit Spot(const WorldShape& shape) : shape(shape) {}
    Spot(const Vector3& centre, float radius) : shape{WorldShape::Kind::Sphere, centre, {}, {}, radius} {}

    Vector3 Centre() const { return {shape.center.x, 0, shape.center.z}; }
    Bounds GetBounds() const { return shape.GetBounds(); }

    // Not above 0 for a point within it.
    float DistanceTo(const Vector3& point) const {
        const Vector3 local = glm::inverse(shape.rotation) * (Vector3(point.x, 0, point.z) - Centre());
        return glm::length(glm::max(glm::abs(local) - shape.halfExtents, Vector3(0))) - shape.radius;
    }

private:
    WorldShape shape;
};

} // namespace Borvale::Playthrough
