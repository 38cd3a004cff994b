/*
 * Lays out a temporary folder with the test's files and runs an application on it, whose frames
 * pass only when a method here steps them. Waiting, tapping and dragging all come down to Step, so
 * input put on the device is taken up by the frame that follows. Start must come before any step;
 * Quit and Kill destroy the application, and a later Start builds a new one on the same folder,
 * clock and device. Log entries outlive each application, and the destructor turns the untaken
 * errors into failures.
 */
#include "support/Harness.h"

#include "engine/base/Scheduler.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Graphics.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UserInterface.h"
#include "support/TemporaryFolder.h"

#include <cstdlib>
#include <fstream>

namespace Engine {
namespace {

namespace fs = std::filesystem;

} // namespace

struct Harness::Gpu {
    explicit Gpu(const Options& options)
        : window({.size = options.screenSize + options.windowMargin, .isOffscreen = true}),
          device(options.showsFrames ? &window : nullptr) {}

    // Declared before the device, which may be given its address: built first, destroyed last.
    Window window;
    GraphicsDevice device;
};

// The frames of the fixed step, the readings of the machine.
class Harness::MachineReadings : public Clock {
public:
    explicit MachineReadings(FixedStepClock& frames) : frames(frames) {}

    double NextFrame(int framesPerSecond) override { return frames.NextFrame(framesPerSecond); }
    double Seconds() override { return machine.Seconds(); }
    std::chrono::system_clock::time_point Date() override { return frames.Date(); }
    // The run takes the same steps, though a budget may hold a different share of the work in each.
    bool IsRepeatable() const override { return frames.IsRepeatable(); }

private:
    // The harness's own clock, so the fixed step advances in one place whichever clock the
    // application reads.
    FixedStepClock& frames;
    SystemClock machine;
};

Harness::Harness(Options given)
    : clock(given.step), options(std::move(given)), folder(MakeTemporaryFolder("borvale-test")) {
    fs::create_directory(DataFolder());
    fs::create_directory(folder / "assets");
    for (const auto& [name, text] : options.files) {
        const fs::path path = folder / "assets" / name;
        // A name may hold folders: "scenes/Empty.json" needs assets/scenes to exist, as a file
        // stream makes none.
        fs::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
    if (options.graphics) gpu = std::make_unique<Gpu>(options);
    if (options.readsMachineTime) machineReadings = std::make_unique<MachineReadings>(clock);
    // Comes last, since Start hands the graphics device and the clock made above to the
    // application.
    if (options.start) Start();
}

Harness::~Harness() {
    // Quitting comes before the report, so that errors logged on the way out fail the test too.
    if (app) Quit();
    for (const LogEntry& error : untakenErrors) ADD_FAILURE() << error.message << '\n' << error.trace.ToString();
    // With an error code the removal reports failure instead of throwing out of a destructor.
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

void Harness::Start() {
    const Machine machine{
        .clock = machineReadings ? static_cast<Clock&>(*machineReadings) : clock,
        .device = device,
        .seed = options.seed,
        .dataFolder = DataFolder(),
        .assetFolders = {folder / "assets", ProgramFolder() / "fixtures", ProgramFolder() / "assets"},
        .screenSize = options.screenSize,
        .soundDevice = options.soundDevice,
        .graphics = gpu ? &gpu->device : nullptr,
    };
    app = std::make_unique<App>(machine, options.game);
    // Subscribed ahead of app->Start, so that what the start logs is gathered. Neither list is
    // cleared, so after a Restart both still hold what the earlier run left.
    Log::OnLogged().Subscribe([this](const LogEntry& entry) {
        entries.push_back(entry);
        if (entry.level >= LogLevel::Error) untakenErrors.push_back(entry);
    });
    app->Start();
}

void Harness::Quit() {
    app->Quit();
    app.reset();
}

void Harness::Kill() {
    app.reset();
}

void Harness::Restart() {
    Quit();
    Start();
}

void Harness::Step(int frames) {
    for (int i = 0; i < frames; ++i) app->RunFrame();
}

void Harness::StepSeconds(double seconds) {
    // Rounds to the nearest frame: at 1/60 a step, 0.01 seconds is 0.6 and runs one frame, 0.005
    // is 0.3 and runs none.
    Step(static_cast<int>(std::lround(seconds / clock.step)));
}

bool Harness::StepUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first frame and again after the last: 0.05 seconds at
    // 1/60 gives three frames and four tests.
    for (long framesLeft = std::lround(seconds / clock.step); !condition(); Step())
        if (framesLeft-- <= 0) return false;
    return true;
}

void Harness::Run(const TaskHandle& task, double seconds) {
    Scheduler::Start(this, task);
    EXPECT_TRUE(StepUntil([&] { return !task.IsPending(); }, seconds)) << "The task did not end";
}

void Harness::Tap(Vector2 point, int finger) {
    // With no frames in between, Drag skips its loop, and with it the division by the frame count.
    Drag(point, point, 0, finger);
}

void Harness::Tap(const GameObject& element, int finger) {
    // Brings the layout up to date first, so that changes made since the last frame count in the
    // rectangle.
    UserInterface::Current().UpdateLayout();
    const Vector2 point = element.RequireComponent<RectTransform>().ScreenRect().Center();
    const GameObject* hit = Rect{{}, Screen::Size()}.Contains(point) ? EventSystem::ObjectAt(point) : nullptr;
    // A hit on a descendant counts as well, so the walk goes up from what was hit until it meets
    // the element.
    const Transform* reached = hit ? hit->transform : nullptr;
    while (reached && reached != element.transform) reached = reached->Parent();
    EXPECT_TRUE(reached) << "A tap on " << element.name << " lands on " << (hit ? hit->name : "nothing");
    Tap(point, finger);
}

void Harness::Drag(Vector2 from, Vector2 to, int frames, int finger) {
    device.Down(from, finger);
    Step();
    for (int frame = 1; frame <= frames; ++frame) {
        // Ten frames move by tenths, the first to 0.1 of the way and the last onto the end point,
        // where the finger is then released.
        device.Move(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)), finger);
        Step();
    }
    device.Up(finger);
    Step();
}

Image Harness::CaptureFrame() const {
    return Graphics::Capture();
}

void Harness::SaveFrame(const fs::path& pngFile) const {
    CaptureFrame().SavePng(pngFile);
}

std::vector<std::string> Harness::TakeErrors() {
    std::vector<std::string> messages;
    // Empties only the untaken list; Logged still returns these errors.
    for (LogEntry& error : std::exchange(untakenErrors, {})) messages.push_back(std::move(error.message));
    return messages;
}

std::vector<std::string> Harness::Logged(LogLevel level) const {
    std::vector<std::string> messages;
    for (const LogEntry& entry : entries)
        if (entry.level == level) messages.push_back(entry.message);
    return messages;
}

} // namespace Engine
