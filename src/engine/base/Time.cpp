#include "engine/base/Time.h"

#include "engine/base/Log.h"

#include <cmath>

namespace Engine {
namespace {

// After a stall the game slows down rather than leaps, and physics never owes more than this many steps.
constexpr float LongestFrame = 1.0f / 3;
constexpr float MostFixedStepsInFrame = 20;

} // namespace

void Time::SetScale(float scale) {
    if (!std::isfinite(scale) || scale < 0) return Log::Error("The time scale cannot be {}", scale);
    Current().scale = scale;
}

void Time::BeginFrame() {
    ++frameCount;
    unscaledDeltaTime = static_cast<float>(clock.NextFrame(targetFrameRate));
    deltaTime = std::min(unscaledDeltaTime, LongestFrame) * scale;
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
