#pragma once

#include "venmora/ecs/entity/ComponentGroup.h"
#include "venmora/ecs/entity/ECSComponentList.h"
#include "venmora/ecs/hub/Forward.h"

namespace Venmora::Ingame {

// Gathers the followers that its trigger touches.
struct LeaderComponent : IComponent {
    Ref<Collider> trigger;
    Ref<TriggerEnterHandler> triggerEnterHandler;
    Ref<TriggerExitHandler> triggerExitHandler; // optional

    ECSComponentList<FollowerComponent> followers; // in order of joining

    REFLECT(LeaderComponent, IComponent, trigger, triggerEnterHandler, triggerExitHandler)
};

struct LeaderGroup : ComponentGroup<LeaderGroup, LeaderComponent> {};

} // namespace Venmora::Ingame
