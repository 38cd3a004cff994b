#pragma once

#include "engine/app/App.h"
#include "engine/base/Log.h"
#include "engine/base/Task.h"
#include "engine/base/Tracked.h"
#include "engine/render/Image.h"
#include "support/TestDevice.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Engine {

class GameObject;

// Runs the whole application for a test: on a temporary data folder, with a seed and a fixed step. Content comes from
// the files the test adds, then tests/fixtures, then assets. Any logged error that the test does not take fails it.
class Harness : public Tracked {
public:
    struct Options {
        Game game = {};
        uint64_t seed = 1;
        double step = 1.0 / 60;
        Vector2Int screenSize{540, 960};
        SoundDevice* soundDevice = nullptr;
        // With a graphics device, textures are drawn as in the game, but the screen only when it is captured.
        bool graphics = false;
        // Draws the screen in every frame, into a window that nobody sees. Needs the graphics option.
        bool showsFrames = false;
        // How much wider and taller than the screen that window is.
        Vector2Int windowMargin{};
        // Content of this test alone, by file name: {"scenes/Empty.json", "{}"}.
        std::map<std::string, std::string> files = {};
        // False leaves the first Start to the test, so that it can prepare the data folder.
        bool start = true;
        // Readings within a frame come from the machine's clock, so that work spread over frames by a time budget
        // takes as much in a frame as in the game. Frames still move by the fixed step.
        bool readsMachineTime = false;
    };

    Harness() : Harness(Options{}) {}
    explicit Harness(Options options);
    ~Harness() override;

    void Start();
    // A clean quit.
    void Quit();
    // An end without warning: only what has been written so far remains.
    void Kill();
    void Restart();

    void Step(int frames = 1);
    void StepSeconds(double seconds);
    // Steps until the condition holds. False when it still does not after that much time.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, double seconds = 10);
    // Starts the task and steps until it is over; fails the test when that takes longer.
    void Run(const TaskHandle& task, double seconds = 10);

    // Presses for one frame and steps through the release.
    void Tap(Vector2 point, int finger = 0);
    // Taps the middle of a UI element, and fails the test when a finger there would not reach it.
    void Tap(const GameObject& element, int finger = 0);
    // Presses, moves evenly over that many frames and steps through the release.
    void Drag(Vector2 from, Vector2 to, int frames = 10, int finger = 0);

    // Both draw the screen as it is now, and need the graphics option.
    Image CaptureFrame() const;
    void SaveFrame(const std::filesystem::path& pngFile) const;

    // The errors and exceptions logged since the last call, which thereby count as expected.
    std::vector<std::string> TakeErrors();
    // Every entry of that level so far.
    std::vector<std::string> Logged(LogLevel level) const;

    std::filesystem::path DataFolder() const { return folder / "data"; }

    FixedStepClock clock;
    TestDevice device;

private:
    struct Gpu;
    class MachineReadings;

    Options options;
    std::filesystem::path folder;
    std::vector<LogEntry> entries;
    std::vector<LogEntry> untakenErrors;
    std::unique_ptr<Gpu> gpu;
    std::unique_ptr<MachineReadings> machineReadings;
    std::unique_ptr<App> app;
};

// EXPECT_THAT(transform->Position(), IsNear(Vector3(1, 2, 3)));
MATCHER_P2(IsWithin, tolerance, expected, "") {
    return glm::distance(arg, expected) <= tolerance;
}

template <class Vector>
auto IsNear(const Vector& expected, float tolerance = 0.001f) {
    return IsWithin(tolerance, expected);
}

} // namespace Engine

namespace glm {

template <length_t Size, class T>
void PrintTo(const vec<Size, T>& vector, std::ostream* out) {
    for (int i = 0; i < Size; ++i) *out << (i == 0 ? "(" : ", ") << vector[i];
    *out << ')';
}

} // namespace glm
