#include "engine/animation/AnimationClip.h"

#include "engine/base/Error.h"

namespace Engine {
namespace {

// A clip that is a mere pose is over as soon as any time has passed.
constexpr float ShortestLength = 0.001f;

} // namespace

void AnimationClip::OnLoaded() {
    float end = 0;
    for (const AnimationTrack& track : tracks) end = std::max(end, track.EndTime());
    for (const auto& [method, times] : events) {
        for (const float time : times) {
            if (time < 0) Fail("the event \"{}\" comes before the start", method);
            end = std::max(end, time);
        }
    }
    if (length != 0 && end > length) Fail("a key or an event lies beyond the length");
    length = std::max({length, end, ShortestLength});

    for (AnimationTrack& track : tracks) track.Prepare(length, loop);
    for (const auto& [method, times] : events)
        for (const float time : times) cues.push_back({time / length, method});
    std::ranges::sort(cues, {}, &Cue::fraction);
}

} // namespace Engine
