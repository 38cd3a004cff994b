#pragma once

#include "engine/animation/Pose.h"

namespace Engine {

// One animator's way through the states of its controller.
class StateMachine {
public:
    explicit StateMachine(Animator& animator);

    // These log an error for an unknown name.
    void SetParameter(AnimatorName name, float value);
    float Parameter(AnimatorName name) const;
    void Request(AnimatorName name, float normalizedFade);

    AnimatorStateInfo Info() const { return {state ? state->name : AnimatorName(), static_cast<float>(time)}; }

    void Step(float seconds);
    // The next step starts at the default state.
    void Rewind();

private:
    using State = AnimatorController::State;
    using Transition = AnimatorController::Transition;

    // A transition whose conditions hold, and the normalised time at which it is due.
    struct Exit {
        const Transition* transition = nullptr;
        double time = std::numeric_limits<double>::infinity();
    };

    std::optional<size_t> IndexOf(AnimatorName parameter) const;
    const AnimatorController::Motion& MotionOf(const State& of) const;
    bool IsFinished() const { return time >= 1 && !MotionOf(*state).clip->loop; }
    Exit NextExit() const;

    // Each of these calls into the game, and is false when that has disabled the animator.
    bool Enter(const State& next, float fadeSeconds);
    bool Advance(float seconds);
    bool PlayUpTo(double end);
    bool Notify(void (StateMachineBehaviour::*callback)(Animator&, const AnimatorStateInfo&));

    void CallEvent(const std::string& method) const;
    void ShowPose();

    Animator& animator;
    Asset<AnimatorController> controller;
    std::vector<float> parameters;
    std::map<const State*, std::vector<std::unique_ptr<StateMachineBehaviour>>> behaviours;
    std::optional<Pose> pose; // bound in the first step

    const State* state = nullptr;
    double time = 0; // normalised
    float fadeLength = 0;
    float fadeLeft = 0;
    const State* requested = nullptr;
    float requestedFade = 0;
    bool hasShownPose = false;
    bool isAtRest = false; // nothing can change before a parameter does or a state is asked for
};

} // namespace Engine
