#include "bench/Digger.h"
#include "bench/Loading.h"
#include "bench/Samples.h"
#include "bench/Sound.h"
#include "borvale/hud/ZoomInOutCanvas.h"
#include "engine/base/Waits.h"
#include "engine/scene/Assets.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "venmora/core/CoreSettings.h"
#include "venmora/core/save/SaveData.h"
#include "venmora/ecs/resources/ResourcesData.h"
#include "venmora/ecs/system/Canvases.h"

#include <sys/resource.h>

namespace Borvale {
namespace {

void Report(std::string_view name, double value) {
    fmt::print("{} {:.3f}\n", name, value);
    std::fflush(stdout);
}

void MeasureDrawnFrames() {
    constexpr double SecondsAnOuting = 10;
    Samples frames(Samples::Clock::Wall);
    for (Outing outing : LateOutings()) {
        outing.setup.harness.graphics = outing.setup.harness.showsFrames = true;
        Digger(outing).Dig(SecondsAnOuting, frames);
    }
    Report("drawn_frame_median_ms", frames.Median());
    Report("drawn_frame_p99_ms", frames.Percentile(99));

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    Report("peak_rss_mb", static_cast<double>(usage.ru_maxrss) / 1024);
}

void MeasureSimulation() {
    constexpr double SecondsATurn = 20;
    constexpr int TurnsAnOuting = 2;
    Samples frames(Samples::Clock::MainThread);
    Samples bigStageFrames(Samples::Clock::MainThread);
    // By short turns, so that the changes in a shared machine's pace fall on both alike.
    for (const Outing& outing : LateOutings()) {
        for (int turn = 0; turn < TurnsAnOuting; ++turn) {
            Digger(outing).Dig(SecondsATurn, frames);
            Digger(OnBigStage(outing)).Dig(SecondsATurn, bigStageFrames);
        }
    }
    Report("sim_frame_mean_ms", frames.Mean());
    Report("sim_frame_p99_ms", frames.Percentile(99));
    Report("big_stage_ratio", bigStageFrames.Mean() / frames.Mean());
}

void MeasureFullStage() {
    constexpr double Seconds = 120;
    Samples frames(Samples::Clock::MainThread);
    Digger(FullStageOuting()).Dig(Seconds, frames);
    Report("full_stage_sim_frame_mean_ms", frames.Mean());
    Report("full_stage_sim_frame_p99_ms", frames.Percentile(99));
}

void MeasureSaving() {
    constexpr int Saves = 30;
    GameTest game(LateOutings().front().setup);
    SaveData& save = *Assets::Load<CoreSettings>("CoreSettings")->saveData();
    Samples snapshots(Samples::Clock::Wall);
    for (int i = 0; i < Saves; ++i) {
        game.StepSeconds(0.5); // as in play, other work has had the caches
        snapshots.Time([&] {
            if (!save.TrySave()) Fail("No snapshot could be taken");
        });
    }
    Report("save_snapshot_ms", snapshots.Median());
}

// At the crash site late in a run, with the stage spawned as far as the budget gets in each frame of the machine.
Outing AtTheCrashSite() {
    Outing outing = LateOutings().front();
    outing.setup.harness.readsMachineTime = true;
    outing.setup.harness.graphics = true;
    return outing;
}

// Until streaming has nothing left to do about the player, and the quest has shown what it shows.
void Settle(GameTest& game) {
    game.StepSeconds(1);
    if (!game.StepUntil([] { return GameTest::Main().gameStat.playable && !GameTest::Hub().getFocusing(); }))
        Fail("The game cannot be played");
}

// The worst frame of each of a few turns, of which the median is told: one frame's time swings too much on its own.
void MeasureCameraMoves() {
    constexpr int Turns = 5;
    constexpr Vector2Int FarSideOfTheForest{45, 10};
    constexpr double SecondsToLookAbout = 1;
    constexpr double SecondsToWalkZoomedOut = 8;
    Samples focusFrames(Samples::Clock::MainThread);
    Samples zoomFrames(Samples::Clock::MainThread);
    for (int turn = 0; turn < Turns; ++turn) {
        {
            GameTest game(AtTheCrashSite().setup);
            Settle(game);

            GameObject& sight = GameObject::Create("Sight");
            sight.transform->SetPosition(GameTest::Cell(FarSideOfTheForest.x, FarSideOfTheForest.y));
            GameTest::Hub().onFocusCamera(nullptr, sight, WaitSeconds(SecondsToLookAbout), nullptr);
            Samples frames(Samples::Clock::MainThread);
            // There and back, and then the cells about the player again.
            for (long left = std::lround((SecondsToLookAbout + 2) / game.clock.step); left > 0; --left)
                frames.Time([&] { game.Step(); });
            for (const std::string& error : game.TakeErrors()) Fail("{}", error);
            if (GameTest::Hub().getFocusing()) Fail("The camera has not come back");
            focusFrames.Add(frames.Max());
        }
        {
            // A full zoom-out, and on along the way at that distance.
            Digger digger(AtTheCrashSite());
            Settle(digger.game);
            GameTest::Main().canvases->zoomInOutCanvas->zoomInOutButton->onClick();
            Samples frames(Samples::Clock::MainThread);
            digger.Dig(SecondsToWalkZoomedOut, frames);
            if (GameTest::Main().gameStat.CameraDistance() <= Resources().cameraDistanceBase)
                Fail("The camera has not zoomed out");
            zoomFrames.Add(frames.Max());
        }
    }
    Report("focus_frame_max_ms", focusFrames.Median());
    Report("zoom_frame_max_ms", zoomFrames.Median());
}

void MeasureLoading() {
    const Loading loading = MeasureStarts();
    Report("load_s", loading.seconds);
    Report("first_frames_max_ms", loading.firstFramesMaxMs);
}

void MeasureSound() {
    const SoundWaits waits = MeasureSoundWaits();
    Report("play_wait_max_ms", waits.playMax);
    Report("mix_held_max_ms", waits.mixGapMax);
    Report("mix_gap_median_ms", waits.mixGapMedian);
}

struct Group {
    std::string_view name;
    void (*measure)();
};

// Drawing comes first, so that the peak of memory is its own.
constexpr std::array Groups{Group{"drawn", MeasureDrawnFrames},    Group{"sim", MeasureSimulation},
                            Group{"full_stage", MeasureFullStage}, Group{"camera", MeasureCameraMoves},
                            Group{"save", MeasureSaving},          Group{"load", MeasureLoading},
                            Group{"sound", MeasureSound}};

void Measure(const std::vector<std::string_view>& names) {
    for (const std::string_view name : names)
        if (std::ranges::count(Groups, name, &Group::name) == 0) Fail("There is no group of figures named {}", name);
    for (const Group& group : Groups)
        if (names.empty() || std::ranges::count(names, group.name) > 0) group.measure();
}

} // namespace
} // namespace Borvale

int main(int argc, char** argv) {
    try {
        const std::vector<std::string_view> arguments(argv + 1, argv + argc);
        if (arguments.size() == 2 && arguments[0] == Borvale::LoadOption) Borvale::PlayUntilPlayable(arguments[1]);
        Borvale::Measure(arguments);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "bench: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
