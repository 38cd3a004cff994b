#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Transform.h"
#include "venmora/ecs/hub/Forward.h"

namespace Borvale {

// Hears a figure's footsteps, as animation events, and tells which foot came down. It sits on the animator's object.
class FootprintAnimationReciever : public Component {
public:
    void StepOnGroundLeft() { Step(leftFoot); }
    void StepOnGroundRight() { Step(rightFoot); }

    Ref<Transform> leftFoot;
    Ref<Transform> rightFoot;
    float footRange = 0.25f;

    Entity* owner = nullptr;
    Event<FootprintAnimationReciever&, Transform& /*foot*/, float /*footRange*/> onStepOnGround;

    REFLECT(FootprintAnimationReciever, Component, leftFoot, rightFoot, footRange, StepOnGroundLeft, StepOnGroundRight)

private:
    void Step(const Ref<Transform>& foot) {
        if (onStepOnGround) onStepOnGround(*this, *foot, footRange);
    }
};

} // namespace Borvale
