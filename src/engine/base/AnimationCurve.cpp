/*
 * Finds the keys on either side of a time and blends between them, or returns the nearest end
 * value.
 */
#include "engine/base/AnimationCurve.h"

#include <algorithm>

namespace Engine {

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // Strictly later, so `span` below is above zero even when keys share a time.
    const auto to = std::find_if(keys.begin(), keys.end(), [&](const Key& key) { return key.time > time; });
    if (to == keys.begin()) return to->value;
    const Key& from = *(to - 1);
    if (to == keys.end()) return from.value;

    // A cubic Hermite segment.
    const float span = to->time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    // From [0, 0, 0] to [1, 1, 0], t = 0.25 gives 0.0625 * 2.5 = 0.156.
    return from.value + (to->value - from.value) * t * t * (3 - 2 * t) +
           span * t * rest * (from.slopeOut * rest - to->slopeIn * t);
}

} // namespace Engine
