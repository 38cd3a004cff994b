#include "engine/base/Clock.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace Engine {

using namespace std::chrono;

double SystemClock::NextFrame(int framesPerSecond) {
    const double period = framesPerSecond > 0 ? 1.0 / framesPerSecond : 0;
    std::this_thread::sleep_for(duration<double>(nextFrameDue - Seconds()));
    const double now = Seconds();
    // Counting from when the frame was due keeps the rate exact; a late frame is not made up for by hurrying.
    nextFrameDue = std::max(nextFrameDue + period, now);
    const double previous = std::exchange(lastFrame, now);
    return previous == 0 ? period : now - previous;
}

double SystemClock::Seconds() {
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

double FixedStepClock::NextFrame(int) {
    elapsed += step;
    return step;
}

double FixedStepClock::Seconds() {
    constexpr double CostOfReading = 0.00005;
    spentOnReadings += CostOfReading;
    return elapsed + spentOnReadings;
}

system_clock::time_point FixedStepClock::Date() {
    constexpr sys_days FirstDay = 2025y / January / 1;
    return FirstDay + duration_cast<system_clock::duration>(duration<double>(elapsed));
}

} // namespace Engine
