#include "engine/base/Time.h"

#include "engine/base/Log.h"

#include <cmath>

namespace Engine {
namespace {

// After a stall, or at a huge time scale, the game falls behind rather than leaps or hangs.
constexpr float LongestFrame = 1.0f / 3;
constexpr float LongestScaledFrame = 10;
constexpr float MostFixedStepsInFrame = 20;

} // namespace

void Time::SetScale(float scale) {
    if (!std::isfinite(scale) || scale < 0) return Log::Error("The time scale cannot be {}", scale);
    Current().scale = scale;
}

void Time::BeginFrame() {
    ++frameCount;
    unscaledDeltaTime = static_cast<float>(clock.NextFrame(targetFrameRate));
    deltaTime = std::min(std::min(unscaledDeltaTime, LongestFrame) * scale, LongestScaledFrame);
    unscaledElapsed += unscaledDeltaTime;
    elapsed += deltaTime;
    unsteppedTime = std::min(unsteppedTime + deltaTime, MostFixedStepsInFrame * FixedDeltaTime());
}

bool Time::TakeFixedStep() {
    if (unsteppedTime < FixedDeltaTime()) return false;
    unsteppedTime -= FixedDeltaTime();
    return true;
}

} // namespace Engine
