#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace Engine {

// A sun, and the light from the sky and the ground that fills its shadows.
struct Lighting {
    Quaternion sunRotation = Euler({52, 28, 0}); // it shines along the forward axis
    Color sun{0.40f, 0.29f, 0.10f};
    Color sky{0.68f, 0.76f, 0.92f};
    Color ground{0.58f, 0.58f, 0.70f};
    // Shadows fall on what lies between these world heights and no further than this from the camera.
    Vector2 shadowHeights{-2, 7};
    float shadowDistance = 260;

    REFLECT(Lighting, (), sunRotation, sun, sky, ground, shadowHeights, shadowDistance)
};

// Replaces the default daylight while it is enabled. Of several, the one enabled last counts.
class Light : public Component, public Lighting {
public:
    REFLECT(Light, (Component, Lighting))

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
