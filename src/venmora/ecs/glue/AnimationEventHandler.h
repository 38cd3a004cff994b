#pragma once

#include "venmora/ecs/glue/EntityAdapter.h"

namespace Venmora::ECS {

// The adapter for the animation event "AnimationEventActivate". It sits on the animator's object.
class AnimationEventHandler : public EntityAdapter {
public:
    void AnimationEventActivate() { Forward(onAnimationEventActivate); }

    Event<Entity&> onAnimationEventActivate;

    REFLECT(AnimationEventHandler, Component, AnimationEventActivate)
};

} // namespace Venmora::ECS
