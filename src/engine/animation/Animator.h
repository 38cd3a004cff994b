#pragma once

#include "engine/animation/StateMachineBehaviour.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

namespace Engine {

class AnimatorController;
class StateMachine;

// Plays a controller's states on its object and that object's descendants. Reactivated, it starts at the default state
// and keeps its parameters. A state or parameter that the controller lacks is a logged error; without a controller
// nothing happens.
class Animator : public Component {
public:
    Animator();
    ~Animator() override;

    // The state takes over in the animator's next step, which comes after the frame's updates and routines. If it is
    // playing already it goes on; if it has finished it starts again. Ignored while the animator is not running.
    void Play(AnimatorName state) { CrossFade(state, 0); }
    // The same, blending over from the present pose for that fraction of the new state's length.
    void CrossFade(AnimatorName state, float normalizedDuration);
    // As of the last step; it has no name before the first.
    AnimatorStateInfo CurrentState() const;

    // Parameters can be set and read on an inactive object too.
    void SetBool(AnimatorName parameter, bool value) { SetFloat(parameter, value ? 1 : 0); }
    void SetInteger(AnimatorName parameter, int value) { SetFloat(parameter, static_cast<float>(value)); }
    void SetFloat(AnimatorName parameter, float value);
    // It stays set until a transition uses it.
    void SetTrigger(AnimatorName parameter) { SetBool(parameter, true); }
    bool GetBool(AnimatorName parameter) { return GetFloat(parameter) != 0; }
    float GetFloat(AnimatorName parameter);

    Asset<AnimatorController> controller; // fixed from the first use on
    float speed = 1;
    bool useUnscaledTime = false;
    bool keepStateWhileDisabled = false;

    static constexpr std::string_view Shorthand = "controller";
    REFLECT(Animator, Component, controller, speed, useUnscaledTime, keepStateWhileDisabled)

private:
    friend class Animations;

    void OnEnable() override;
    void OnDisable() override;
    void Step(float seconds);
    // Made on first use; null without a controller.
    StateMachine* Machine();

    std::unique_ptr<StateMachine> machine;
};

} // namespace Engine
