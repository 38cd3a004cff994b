/*
 * Passes an animator's calls on to a state machine, which is built by the first parameter access,
 * step or running CrossFade that finds a controller set. Enabling puts the animator on the roster
 * that steps it and queues it for an early pose.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/Animations.h"
#include "engine/animation/StateMachine.h"

namespace Engine {

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::CrossFade(AnimatorName state, float normalizedDuration) {
    if (IsRunning() && Machine()) machine->Request(state, normalizedDuration);
}

AnimatorStateInfo Animator::CurrentState() const {
    return machine ? machine->Info() : AnimatorStateInfo();
}

void Animator::SetFloat(AnimatorName parameter, float value) {
    if (Machine()) machine->SetParameter(parameter, value);
}

float Animator::GetFloat(AnimatorName parameter) {
    return Machine() ? machine->Parameter(parameter) : 0;
}

void Animator::OnEnable() {
    Animations::Current().animators.Add(*this);
    Animations::Current().newcomers.emplace_back(this);
}

void Animator::OnDisable() {
    Animations::Current().animators.Remove(*this);
    if (machine && !keepStateWhileDisabled) machine->Rewind();
}

void Animator::Step(float seconds) {
    // A negative speed counts as 0, so the machine still steps but no time passes.
    if (Machine()) machine->Step(seconds * std::max(speed, 0.0f));
}

StateMachine* Animator::Machine() {
    if (!machine && controller) machine = std::make_unique<StateMachine>(*this);
    return machine.get();
}

} // namespace Engine
