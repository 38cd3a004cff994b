#pragma once

#include "engine/base/Time.h"

#include <optional>

namespace Engine {

// Measures real time, also within a frame.
class Stopwatch {
public:
    // Does nothing when it is running already.
    void Start() {
        if (!startTime) startTime = Time::RealSeconds();
    }
    // Stops it at 0.
    void Reset() { startTime.reset(); }
    double Seconds() const { return startTime ? Time::RealSeconds() - *startTime : 0; }

private:
    std::optional<double> startTime;
};

} // namespace Engine
