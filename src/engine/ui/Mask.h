#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

// Cuts what is below its object to the object's rectangle, or to the ellipse that fills it, for the eye and for the
// finger.
class Mask final : public Component {
public:
    bool Contains(Vector2 screenPoint) const;

    bool round = false;

    REFLECT(Mask, Component, round)
};

} // namespace Engine
