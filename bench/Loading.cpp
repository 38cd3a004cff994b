#include "bench/Loading.h"

#include "bench/Outings.h"
#include "bench/Samples.h"
#include "borvale/flow/BorvaleGame.h"
#include "borvale/flow/EntryMain.h"
#include "engine/app/Play.h"
#include "engine/base/Scheduler.h"
#include "engine/base/Time.h"
#include "engine/base/Waits.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scenes.h"
#include "support/Shell.h"

#include <GLES3/gl3.h>

#include <sstream>

namespace Borvale {
namespace {

constexpr int FirstFrames = 30;
// What the process tells, one "name value" line each. The moment is read from the machine's clock.
constexpr std::string_view PlayableAt = "playable_at_s";
constexpr std::string_view FirstFramesMax = "first_frames_max_ms";

bool IsPlayable() {
    const GameMain* main = Scenes::FindComponent<GameMain>();
    return main && main->isFinishedLoading;
}

// The time of each of the first frames drawn after the loading cover has lifted.
Task<> TimeFirstFrames(Samples& frames) {
    co_await WaitUntil(Graphics::WasScreenCovered);
    co_await WaitUntil([] { return !Graphics::WasScreenCovered(); });
    // This is the frame after the first one drawn uncovered, and a frame's delta is the time of the one before it.
    for (int i = 0; i < FirstFrames; ++i) {
        frames.Add(Time::UnscaledDeltaTime() * 1000);
        co_await NextFrame();
    }
}

// Tells when the first playable frame was over, and the worst of the first frames once they are.
Task<> ReportOncePlayable(const Samples& firstFrames) {
    co_await WaitUntil(IsPlayable);
    co_await NextFrame();
    glFinish();
    const double playableAt = Time::RealSeconds();
    co_await WaitUntil([&firstFrames] { return firstFrames.Count() == FirstFrames; });
    fmt::print("{} {}\n{} {}\n", PlayableAt, playableAt, FirstFramesMax, firstFrames.Max());
    std::fflush(stdout);
    std::_Exit(GameTest::FollowerCount() > 0 ? EXIT_SUCCESS : EXIT_FAILURE); // a fresh save has none
}

// The value of the output's line that starts with that name.
double Figure(const std::string& output, std::string_view name) {
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with(fmt::format("{} ", name))) return std::stod(line.substr(name.size()));
    Fail("The start did not tell {}:\n{}", name, output);
}

} // namespace

Loading MeasureStarts() {
    constexpr int Starts = 3;
    GameTest game(LateOutings().back().setup);
    Preferences::SetInt(EntryMain::KEY_HASSHOWN_STORYTELLING, 1);
    game.Quit();

    const std::string command =
        fmt::format("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy timeout 60 ./bench {} '{}'", LoadOption,
                    game.DataFolder().string());
    // The machine's clock, which the process reads too.
    SystemClock clock;
    Samples loads(Samples::Clock::Wall);
    Samples firstFrames(Samples::Clock::Wall);
    for (int i = 0; i < Starts; ++i) {
        const double start = clock.Seconds();
        const ShellResult result = RunShell(ProgramFolder(), command);
        if (result.exitCode != EXIT_SUCCESS) Fail("The save did not load:\n{}", result.output);
        loads.Add((Figure(result.output, PlayableAt) - start) * 1000);
        firstFrames.Add(Figure(result.output, FirstFramesMax));
    }
    return {.seconds = loads.Median() / 1000, .firstFramesMaxMs = firstFrames.Median()};
}

void PlayUntilPlayable(const std::filesystem::path& dataFolder) {
    setenv("XDG_DATA_HOME", dataFolder.parent_path().c_str(), 1);
    const Tracked owner;
    Samples firstFrames(Samples::Clock::Wall);
    Game game = MakeGame();
    game.beforeFirstScene = [&owner, &firstFrames, initialize = game.beforeFirstScene] {
        initialize();
        Scheduler::Start(&owner, TimeFirstFrames(firstFrames));
        Scheduler::Start(&owner, ReportOncePlayable(firstFrames));
    };
    Play(game, "Borvale", dataFolder.filename());
    std::_Exit(EXIT_FAILURE);
}

} // namespace Borvale
