#pragma once

#include <algorithm>
#include <cmath>
#include <span>

namespace Engine {

// Keeps a mix from clipping: it leaves room for a few sounds at once, and turns down smoothly when there are more.
class Limiter {
public:
    void Apply(std::span<float> samples) {
        for (float& sample : samples) {
            sample *= Headroom;
            peak = std::max({std::abs(sample), peak * Release, Ceiling});
            sample *= Ceiling / peak;
        }
    }

private:
    static constexpr float Headroom = 0.8f;
    static constexpr float Ceiling = 0.95f;
    static constexpr float Release = 0.99996f; // for each sample: 6 dB in about 0.2 s

    float peak = Ceiling;
};

} // namespace Engine
