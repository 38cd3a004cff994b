#pragma once

#include "borvale/data/assets/ILocateViewTargetable.h"
#include "engine/scene/Component.h"
#include "venmora/common/Range.h"
#include "venmora/ecs/hub/Forward.h"

namespace Borvale {

// Something that a distance marker can point at.
class LocateViewTarget : public Component {
public:
    // The asset, or without one the component of this object that can describe it.
    const ILocateViewTargetable& Data() const;

    Asset<ILocateViewTargetable> data;
    Ref<Renderer> rendererOne; // tells whether it is in view
    Range<float> showRange;
    float playerDistance = 3;

    REFLECT(LocateViewTarget, Component, data, rendererOne, showRange, playerDistance)
};

} // namespace Borvale
