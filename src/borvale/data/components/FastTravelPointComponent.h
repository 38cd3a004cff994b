#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "venmora/ecs/entity/ComponentGroup.h"
#include "venmora/ecs/hub/Forward.h"

namespace Borvale {

// One end of a pair of sleighs.
struct FastTravelPointComponent : IComponent {
    Ref<Collider> trigger;
    Ref<TriggerEnterHandler> triggerEnterHandler;
    Ref<TriggerExitHandler> triggerExitHandler;
    float travelStartTime = 1; // seconds of standing still before the trip
    Vector3 chargeIconViewOffset;
    std::string id; // the same at both ends

    float travelStartCounter = 0;

    REFLECT(FastTravelPointComponent, IComponent, trigger, triggerEnterHandler, triggerExitHandler, travelStartTime,
            chargeIconViewOffset, id)
};

struct FastTravelPointGroup : ComponentGroup<FastTravelPointGroup, FastTravelPointComponent> {};

} // namespace Borvale
