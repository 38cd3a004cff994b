#pragma once

#include <vector>

namespace Engine {

// A smooth function through authored keys. It holds its first and last value outside them.
//
// In content it is a list of keys: [time, value] takes its slope from its neighbours, [time, value, slope] and
// [time, value, slopeIn, slopeOut] state it. So [[0, 0], [1, 1]] is a line and [[0, 0, 0], [1, 1, 0]] eases both ways.
struct AnimationCurve {
    struct Key {
        float time = 0;
        float value = 0;
        float slopeIn = 0;
        float slopeOut = 0;
    };

    std::vector<Key> keys; // in rising time

    // 0 for a curve without keys.
    float Evaluate(float time) const;
};

} // namespace Engine
