#pragma once

#include "venmora/ecs/entity/ComponentGroup.h"

namespace Venmora::ECS {

// Has its entity removed some time after each spawn.
struct LifeTimeComponent : IComponent {
    bool enable = true;
    float lifetime = 3;
    float timeCount = 0; // seconds lived

    REFLECT(LifeTimeComponent, IComponent, enable, lifetime)
};

struct LifeTimeGroup : ComponentGroup<LifeTimeGroup, LifeTimeComponent> {};

} // namespace Venmora::ECS
