#pragma once

#include "engine/base/Clock.h"
#include "engine/base/Service.h"

namespace Engine {

// The time of the current frame, in seconds. Scaled times follow the time scale; a scale of 0 pauses the game.
class Time : public Service<Time> {
public:
    explicit Time(Clock& clock) : clock(clock) {}

    static float DeltaTime() { return Current().deltaTime; }
    static float UnscaledDeltaTime() { return Current().unscaledDeltaTime; }
    static constexpr float FixedDeltaTime() { return 0.02f; }
    // Scaled time since the start.
    static float Elapsed() { return static_cast<float>(Current().elapsed); }
    static float UnscaledElapsed() { return static_cast<float>(Current().unscaledElapsed); }
    static int FrameCount() { return Current().frameCount; }
    // How far this frame lies between the last physics step and the next, from 0 to 1.
    static float FixedStepFraction() { return Current().unsteppedTime / FixedDeltaTime(); }

    static float Scale() { return Current().scale; }
    // Counts from the next frame on. A scale that is negative or no number is refused with a logged error.
    static void SetScale(float scale);
    static void SetTargetFrameRate(int framesPerSecond) { Current().targetFrameRate = framesPerSecond; }

    // The clock's own readings, which move on within a frame.
    static double RealSeconds() { return Current().clock.Seconds(); }
    static std::chrono::system_clock::time_point Date() { return Current().clock.Date(); }
    static bool IsRepeatable() { return Current().clock.IsRepeatable(); }

    // Sleeps until the frame is due and takes its time.
    void BeginFrame();
    // True once for every physics step that this frame owes.
    bool TakeFixedStep();

private:
    Clock& clock;
    float scale = 1;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float unsteppedTime = 0;
    double elapsed = 0;
    double unscaledElapsed = 0;
    int frameCount = 0;
    int targetFrameRate = 60;
};

} // namespace Engine
