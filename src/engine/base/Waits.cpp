/*
 * Each wait is a coroutine that wakes once a frame and looks whether it is over.
 */
#include "engine/base/Waits.h"

#include "engine/base/Time.h"

namespace Engine {
namespace {

Routine Wait(float seconds, float (*frameTime)()) {
    float waited = 0;
    // Zero or negative seconds end the wait without a single frame passing.
    while (waited < seconds) {
        co_await NextFrame();
        waited += frameTime();
    }
}

} // namespace

Routine WaitSeconds(float seconds) {
    return Wait(seconds, Time::DeltaTime);
}

Routine WaitUnscaledSeconds(float seconds) {
    return Wait(seconds, Time::UnscaledDeltaTime);
}

Routine WaitUntil(std::function<bool()> condition) {
    while (!condition()) co_await NextFrame();
}

} // namespace Engine
