#pragma once

#include "engine/base/Geometry.h"

#include <optional>

namespace Engine {

// A collider's shape in world space: all the points within `radius` of a turned box, the core.
struct WorldShape {
    enum class Kind {
        Box,     // has no radius
        Sphere,  // its core is a point
        Capsule, // its core is a line along its own y
        Plane,   // a flat box whose top face is the ground
    };

    Kind kind = Kind::Box;
    Vector3 center;
    Quaternion rotation;
    Vector3 halfExtents; // of the core
    float radius = 0;

    Bounds GetBounds() const;
    // Shapes that only touch overlap too.
    bool Overlaps(const WorldShape& other) const;
    // How far along a ray of unit direction the shape begins; nothing on a miss, or for a ray that starts in or on it.
    std::optional<float> DistanceAlong(const Ray& ray) const;

    bool operator==(const WorldShape&) const = default;
};

// How far along a ray of unit direction the bounds begin: 0 from inside, nothing on a miss.
std::optional<float> DistanceInto(const Bounds& bounds, const Ray& ray);

} // namespace Engine
