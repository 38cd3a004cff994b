#pragma once

#include "engine/base/Math.h"
#include "engine/base/Service.h"

#include <cstdint>

namespace Engine {

// A sequence of uniform random numbers that depends on its seed alone.
class RandomSequence {
public:
    explicit RandomSequence(uint64_t seed = 0) : state(seed) {}

    // Both bounds included.
    float Range(float min, float max);
    // The upper bound excluded; `min` when the range is empty.
    int Range(int min, int maxExclusive);

private:
    uint64_t Next();

    uint64_t state;
};

// The game's shared random source. Whatever runs only when frames are drawn keeps a sequence of its own.
class Random : public Service<Random> {
public:
    explicit Random(uint64_t seed) : sequence(seed) {}

    static float Value() { return Range(0.0f, 1.0f); }
    static float Range(float min, float max) { return Current().sequence.Range(min, max); }
    static int Range(int min, int maxExclusive) { return Current().sequence.Range(min, maxExclusive); }
    static Vector3 InsideUnitSphere();

private:
    RandomSequence sequence;
};

} // namespace Engine
