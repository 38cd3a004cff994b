#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/StateMachineBehaviour.h"

#include <optional>

namespace Engine {

// The states of an animator and the ways between them.
//
//     {
//         "$type": "AnimatorController",
//         "parameters": {"isShow": false, "mode": 0, "Pace": 1.5, "tri_open": "trigger"},
//         "defaultState": "Show",
//         "anyState": [{"to": "Hide", "when": "!isShow && mode != 2", "fade": 0.1}],
//         "states": {
//             "Show": {"clip": "animations/Panel#Show", "transitions": [{"to": "Sway", "exitTime": 1}]},
//             "Sway": {"clip": {..written in place}, "speed": 2, "speedParameter": "Pace"},
//             "Hide": {"clip": "animations/Panel#Hide", "behaviours": {"AnimationCompleteHandler": {}}},
//             "Rest": {}
//         }
//     }
//
// A field that the playing state does not key goes back to the value it had when the animator first ran, and is then
// left alone.
class AnimatorController : public DataAsset {
public:
    struct Parameter {
        float initialValue = 0;
        bool isTrigger = false;
    };

    struct Condition {
        size_t parameter = 0;
        float threshold = 0;
        bool holdsBelow = false;
        bool holdsAt = false;
        bool holdsAbove = false;
        bool isTrigger = false;

        bool Holds(float value) const {
            return value < threshold ? holdsBelow : value > threshold ? holdsAbove : holdsAt;
        }
    };

    struct State;

    struct Transition {
        std::string to;
        std::string when;              // "a", "!a" or "a < 1" (<, <=, ==, !=, >=, >), joined by "&&"
        std::optional<float> exitTime; // waits until that fraction of the clip; in a loop, of every pass
        float fade = 0;                // seconds

        const State* destination = nullptr;
        std::vector<Condition> conditions;

        REFLECT(Transition, (), to, when, exitTime, fade)
    };

    // A clip, and for each of its tracks the place of its target among the controller's fields.
    struct Motion {
        Asset<AnimationClip> clip;
        std::vector<size_t> fieldOfTrack;
    };

    struct State {
        Asset<AnimationClip> clip;
        std::vector<Asset<AnimationClip>> clips; // in place of `clip`: the value of `clipParameter` picks one
        std::string clipParameter;
        float speed = 1;
        std::string speedParameter; // multiplies the speed
        std::vector<Transition> transitions;
        std::vector<std::unique_ptr<StateMachineBehaviour>> behaviours;

        AnimatorName name;
        std::vector<Motion> motions; // never empty
        std::optional<size_t> clipParameterIndex;
        std::optional<size_t> speedParameterIndex;

        static constexpr std::string_view Shorthand = "clip";
        REFLECT(State, (), clip, clips, clipParameter, speed, speedParameter, transitions, behaviours)
    };

    void OnLoaded() override;

    // Both empty on a miss.
    const State* FindState(AnimatorName name) const;
    std::optional<size_t> FindParameter(AnimatorName name) const;
    // Every field that any of its clips keys.
    const std::vector<AnimatedField>& Fields() const { return fields; }

    std::map<std::string, Parameter> parameters;
    std::string defaultState; // may be left out when there is only one
    // Tried before a state's own transitions. Only with a trigger does one lead to the state that is playing.
    std::vector<Transition> anyState;
    std::map<std::string, State> states;

    REFLECT(AnimatorController, DataAsset, parameters, defaultState, anyState, states)

private:
    void Prepare(State& state);
    void Prepare(Transition& transition) const;
    Motion MotionOf(const Asset<AnimationClip>& clip);
    Condition ParseCondition(std::string_view text) const;
    size_t RequireParameter(std::string_view name) const;

    std::vector<AnimatorName> parameterNames;
    std::vector<AnimatedField> fields;
};

} // namespace Engine
