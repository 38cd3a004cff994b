#include "engine/base/Random.h"

namespace Engine {

float RandomSequence::Range(float min, float max) {
    constexpr uint64_t Largest = (1 << 24) - 1; // every step is exact in a float
    return min + (max - min) * (static_cast<float>(Next() & Largest) / Largest);
}

int RandomSequence::Range(int min, int maxExclusive) {
    const int64_t count = int64_t{maxExclusive} - min;
    return count > 0 ? static_cast<int>(min + static_cast<int64_t>(Next() % count)) : min;
}

// SplitMix64. The standard distributions differ between libraries, and a seed must give the same run everywhere.
uint64_t RandomSequence::Next() {
    uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

Vector3 Random::InsideUnitSphere() {
    while (true) {
        const Vector3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (SqrLength(point) <= 1) return point;
    }
}

} // namespace Engine
