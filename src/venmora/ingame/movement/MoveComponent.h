#pragma once

#include "venmora/ecs/entity/ComponentGroup.h"
#include "venmora/ecs/hub/Forward.h"
#include "venmora/ingame/common/BuffAffectedNumeric.h"

namespace Venmora::Ingame {

// A body that walks over the ground.
struct MoveComponent : IComponent {
    bool enable = true;                   // false leaves the body to others
    BuffAffectedNumeric<float> moveSpeed; // units a second
    Ref<Rigidbody> rigidbody;
    bool fixLocation = false; // it moves without turning

    float currentSpeedNormalized = 0; // 0 at rest, rising to 1 under way; a follower's comes from its agent
    Vector3 direction;                // where it wants to go; its length scales the speed

    REFLECT(MoveComponent, IComponent, enable, moveSpeed, rigidbody, fixLocation)
};

struct MoveGroup : ComponentGroup<MoveGroup, MoveComponent> {};

} // namespace Venmora::Ingame
