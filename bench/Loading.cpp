#include "bench/Loading.h"

#include "bench/Outings.h"
#include "bench/Samples.h"
#include "borvale/flow/BorvaleGame.h"
#include "borvale/flow/EntryMain.h"
#include "engine/app/Play.h"
#include "engine/base/Scheduler.h"
#include "engine/base/Waits.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Scenes.h"
#include "support/Shell.h"

#include <GLES3/gl3.h>

namespace Borvale {
namespace {

bool IsPlayable() {
    const GameMain* main = Scenes::FindComponent<GameMain>();
    return main && main->isFinishedLoading;
}

Task<> ExitOncePlayable() {
    co_await WaitUntil(IsPlayable);
    co_await NextFrame();
    glFinish();
    std::_Exit(GameTest::FollowerCount() > 0 ? EXIT_SUCCESS : EXIT_FAILURE); // a fresh save has none
}

} // namespace

double SecondsToLoad() {
    constexpr int Starts = 3;
    GameTest game(LateOutings().back().setup);
    Preferences::SetInt(EntryMain::KEY_HASSHOWN_STORYTELLING, 1);
    game.Quit();

    const std::string command =
        fmt::format("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy timeout 60 ./bench {} '{}'", LoadOption,
                    game.DataFolder().string());
    Samples starts(Samples::Clock::Wall);
    for (int i = 0; i < Starts; ++i) {
        starts.Time([&] {
            const ShellResult result = RunShell(ProgramFolder(), command);
            if (result.exitCode != EXIT_SUCCESS) Fail("The save did not load:\n{}", result.output);
        });
    }
    return starts.Median() / 1000;
}

void PlayUntilPlayable(const std::filesystem::path& dataFolder) {
    setenv("XDG_DATA_HOME", dataFolder.parent_path().c_str(), 1);
    const Tracked owner;
    Game game = MakeGame();
    game.beforeFirstScene = [&owner, initialize = game.beforeFirstScene] {
        initialize();
        Scheduler::Start(&owner, ExitOncePlayable());
    };
    Play(game, "Borvale", dataFolder.filename());
    std::_Exit(EXIT_FAILURE);
}

} // namespace Borvale
