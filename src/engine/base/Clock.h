#pragma once

#include <chrono>

namespace Engine {

// Where the App gets all its time from.
class Clock {
public:
    virtual ~Clock() = default;

    // Waits for the next frame to be due and returns the seconds since the last one. A rate of 0 does not wait.
    virtual double NextFrame(int framesPerSecond) = 0;
    // Seconds since some moment in the past; never runs backwards.
    virtual double Seconds() = 0;
    virtual std::chrono::system_clock::time_point Date() = 0;
    // Whether two runs see the very same times.
    virtual bool IsRepeatable() const = 0;
};

// The machine's own time.
class SystemClock : public Clock {
public:
    double NextFrame(int framesPerSecond) override;
    double Seconds() override;
    std::chrono::system_clock::time_point Date() override { return std::chrono::system_clock::now(); }
    bool IsRepeatable() const override { return false; }

private:
    double lastFrame = 0;
    double nextFrameDue = 0;
};

// Time that moves by the same step every frame, however long the frame takes.
class FixedStepClock : public Clock {
public:
    explicit FixedStepClock(double step) : step(step) {}

    double NextFrame(int framesPerSecond) override;
    // Every reading costs a little time, so that work on a time budget is spread over frames as in a real run.
    double Seconds() override;
    std::chrono::system_clock::time_point Date() override;
    bool IsRepeatable() const override { return true; }

    // Lets time pass without a frame, as while the game is closed.
    void Skip(double seconds) { elapsed += seconds; }

    double step;

private:
    double elapsed = 0;
    double spentOnReadings = 0;
};

} // namespace Engine
