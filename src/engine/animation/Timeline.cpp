/*
 * Checks the clips once loaded and stretches the duration to the latest end: a duration of 4 with
 * a clip ending at 5 becomes 5.
 */
#include "engine/animation/Timeline.h"

#include "engine/base/Error.h"

namespace Engine {

void Timeline::OnLoaded() {
    for (const auto& track : tracks) {
        if (!track) Fail("a track cannot be null");
        for (size_t i = 0; i < track->ClipCount(); ++i) {
            const TimelineClip& clip = track->ClipAt(i);
            if (clip.duration <= 0) Fail("a clip for \"{}\" has no duration", track->target);
            // InputAt finds overlaps by looking at neighbouring clips, which needs this order.
            // Equal starts are accepted.
            if (i > 0 && clip.start < track->ClipAt(i - 1).start)
                Fail("the clips for \"{}\" are out of order", track->target);
            duration = std::max(duration, clip.End());
        }
    }
}

} // namespace Engine
