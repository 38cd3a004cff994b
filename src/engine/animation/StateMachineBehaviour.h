#pragma once

#include "engine/animation/AnimatorName.h"
#include "engine/reflect/Reflect.h"

namespace Engine {

class Animator;

// Where an animator is.
struct AnimatorStateInfo {
    AnimatorName name;
    float normalizedTime = 0; // passes through the clip since the state was entered
};

// A plug-in on a state of an AnimatorController. Every animator works with copies of its own.
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;

    virtual void OnStateEnter(Animator&, const AnimatorStateInfo&) {}
    // Every frame in the state. One that does not loop is last updated at a normalised time of 1 or more.
    virtual void OnStateUpdate(Animator&, const AnimatorStateInfo&) {}
    // When another state takes over; not when the animator is disabled.
    virtual void OnStateExit(Animator&, const AnimatorStateInfo&) {}

    REFLECT(StateMachineBehaviour, ())
};

} // namespace Engine
