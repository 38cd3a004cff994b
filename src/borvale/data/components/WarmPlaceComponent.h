#pragma once

#include "engine/base/Ref.h"
#include "venmora/ecs/entity/ComponentGroup.h"
#include "venmora/ecs/hub/Forward.h"

namespace Engine {
class SphereCollider;
} // namespace Engine

namespace Borvale {

struct FreezeTargetComponent;

// A place that melts snow blocks, and warms and heals whoever stands in it.
struct WarmPlaceComponent : IComponent {
    Ref<SphereCollider> trigger;
    Ref<TriggerEnterHandler> triggerEnterHandler;
    Ref<TriggerExitHandler> triggerExitHandler;
    bool onlyMeltMode = false;
    float warmInterval = 0.25f; // seconds for each point healed

    std::vector<FreezeTargetComponent*> stayingTargets;
    float warmCounter = 0;

    REFLECT(WarmPlaceComponent, IComponent, trigger, triggerEnterHandler, triggerExitHandler, onlyMeltMode,
            warmInterval)
};

struct WarmPlaceGroup : ComponentGroup<WarmPlaceGroup, WarmPlaceComponent> {};

} // namespace Borvale
