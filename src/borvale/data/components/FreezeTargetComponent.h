#pragma once

#include "venmora/ecs/entity/ComponentGroup.h"
#include "venmora/ecs/hub/Forward.h"

namespace Borvale {

// Someone who loses health in the cold.
struct FreezeTargetComponent : IComponent {
    bool enable = true;         // false while warm
    float freezingInterval = 1; // seconds for each point lost

    float freezingCounter = 0;

    REFLECT(FreezeTargetComponent, IComponent, enable, freezingInterval)
};

struct FreezeTargetGroup : ComponentGroup<FreezeTargetGroup, FreezeTargetComponent, HitpointComponent> {};

} // namespace Borvale
