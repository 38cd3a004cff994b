/*
 * Works out a clip's progress and its weight, the product of a rising and a falling ramp.
 */
#include "engine/animation/TimelineTrack.h"

#include "engine/base/Math.h"

namespace Engine {

ClipInput TimelineTrack::InputAt(size_t index, float time) const {
    const TimelineClip& clip = ClipAt(index);
    const float normalizedTime = InverseLerp(clip.start, clip.End(), time);
    if (time < clip.start || time > clip.End()) return {normalizedTime, 0};

    // Clips over 0 to 3 and 2 to 5 overlap by 1 second and cross-fade for that long, unless an
    // ease is longer. A gap gives a negative overlap, which leaves the ease as it is.
    const float rise = std::max(clip.easeIn, index > 0 ? ClipAt(index - 1).End() - clip.start : 0);
    const float fall = std::max(clip.easeOut, index + 1 < ClipCount() ? clip.End() - ClipAt(index + 1).start : 0);
    const auto ramp = [](float length, float distance) {
        // The result of smoothstep is undefined for equal edges, so a ramp without length gives
        // full weight directly.
        return length > 0 ? glm::smoothstep(0.0f, length, distance) : 1;
    };
    return {normalizedTime, ramp(rise, time - clip.start) * ramp(fall, clip.End() - time)};
}

} // namespace Engine
