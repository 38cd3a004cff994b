#pragma once

// The primitives that models are made of, as lists of triangle corners. All but Lathe and Extrude are centred.

#include "engine/base/Math.h"

#include <vector>

namespace Engine::Shapes {

using Triangles = std::vector<Vector3>;

// How a profile is turned about the y axis.
struct Sweep {
    int sides;
    float degrees;
};

Triangles Box(const Vector3& size, float bevel);
// Rises towards +z.
Triangles Wedge(const Vector3& size);
Triangles Icosphere(float radius, int subdivisions);

// The profile's points are (radius, y), from the bottom up. Its ends are closed.
Triangles Lathe(std::vector<Vector2> profile, Sweep sweep);
Triangles Cylinder(float radius, float height, float bevel, Sweep sweep);
// A height of two radii or less gives a sphere.
Triangles Capsule(float radius, float height, Sweep sweep);
Triangles Torus(float radius, float tubeRadius, Sweep sweep);

// The outline lies in the xy plane, either way round, and may be concave. Throws for one that crosses itself.
Triangles Extrude(std::vector<Vector2> outline, float depth, float bevel);

} // namespace Engine::Shapes
