#pragma once

#include "engine/base/Geometry.h"

namespace Engine {

class Camera;
struct Lighting;

// From the world to the clip space of a square shadow map that covers what the camera sees. The map moves by whole
// texels and grows in steps, so that the edges of shadows hold still.
Matrix4 FitShadowMap(const Camera& camera, const Lighting& lighting, int mapSize);

// The box about a caster and all the shadow that it throws.
Bounds ShadowOf(const Bounds& caster, const Lighting& lighting);

} // namespace Engine
