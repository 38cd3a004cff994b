/*
 * Reads animation tracks and controller parameters from their short JSON forms, and adds the
 * animation types to the registry.
 */
#include "engine/animation/Register.h"

#include "engine/animation/ActivationTrack.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/animation/PlayableDirector.h"
#include "engine/animation/Timeline.h"
#include "engine/scene/Register.h"

namespace Engine {

// Flattens two levels of names into a list with one track per field: {"Arm": {"x": ..., "y": ...}}
// adds two tracks, both with the path "Arm".
template <>
struct Serializer<AnimationClip::Tracks> : PlainSerializer<AnimationClip::Tracks> {
    static void Read(AnimationClip::Tracks& tracks, const Json& json, Reader& reader) {
        for (const auto& [objectPath, fields] : reader.Object(json)) {
            const Reader::Inside insideObject(reader, objectPath);
            for (const auto& [name, keys] : reader.Object(fields)) {
                const Reader::Inside insideField(reader, name);
                tracks.emplace_back(objectPath, name, keys, reader);
            }
        }
    }
};

// The kind of JSON value decides the kind of parameter: true starts at 1, false at 0, 2.5 at 2.5,
// and "trigger" makes a trigger. Each form replaces the whole parameter, so members it does not
// name go back to their defaults.
template <>
struct Serializer<AnimatorController::Parameter> : PlainSerializer<AnimatorController::Parameter> {
    static void Read(AnimatorController::Parameter& parameter, const Json& json, Reader& reader) {
        if (const bool* flag = json.If<bool>())
            parameter = {.initialValue = *flag ? 1.0f : 0.0f};
        else if (json.IsNumber())
            parameter = {.initialValue = reader.Number(json)};
        else if (reader.String(json) == "trigger")
            parameter = {.isTrigger = true};
        else
            reader.Fail("expected true, false, a number or \"trigger\"");
    }
};

// App's constructor calls this before the game's own registerTypes, so these types are there when
// the game adds its own.
void RegisterAnimationTypes(TypeRegistry& types) {
    types.Add<AnimationClip, AnimatorController, StateMachineBehaviour, Animator>();
    types.Add<Timeline, ActivationTrack, PlayableDirector, ParticleSystem>();
}

} // namespace Engine
