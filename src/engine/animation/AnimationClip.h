#pragma once

#include "engine/animation/AnimationTrack.h"
#include "engine/scene/Asset.h"

#include <map>

namespace Engine {

// Values over time for fields of an animator's object and its descendants, and the moments at which to call them.
//
//     {
//         "length": 0.6,                             // seconds; without it, up to the last key or event
//         "loop": true,                              // the last key then leads back to the first
//         "tracks": {
//             "Body/Head": {                         // a path from the animator's object; "." for that object
//                 "rotation": [[0, [0, 0, 0]], [0.3, [20, 0, 5]]],          // [time, value]
//                 "+position.y": [[0, 0], [0.2, 0.5, "Out"]],               // "+" adds to the authored value
//                 "scale": 1.2, "active": true                              // one value for the whole clip
//             },
//             ".": {"Image.color.a": ["Linear", [0, 0], [0.6, 1]]}          // Class.field, and one number of it
//         },
//         "events": {"OnHarvest": [0.2]}
//     }
//
// Values are written as in a template; rotations are Euler degrees and may go round more than once. A word after a
// key, or before all of them, says how it is reached: "Smooth" (the default: a curve through the keys that never
// overshoots), "Linear", "Step" (a jump at the key's time), "In" (speeding up), "Out" (slowing down) or "Ease" (both).
// Whatever is not made of numbers jumps.
//
// An event calls the member function of that name on every component of the animator's object that lists one in its
// REFLECT table, once a pass however long the frame. It is no fault when there is none.
class AnimationClip : public DataAsset {
public:
    struct Tracks : std::vector<AnimationTrack> {};

    struct Cue {
        float fraction; // of the length
        std::string method;
    };

    void OnLoaded() override;
    // The events in the order of their times.
    const std::vector<Cue>& Cues() const { return cues; }

    float length = 0;
    bool loop = false;
    Tracks tracks;
    std::map<std::string, std::vector<float>> events;

    REFLECT(AnimationClip, DataAsset, length, loop, tracks, events)

private:
    std::vector<Cue> cues;
};

} // namespace Engine
