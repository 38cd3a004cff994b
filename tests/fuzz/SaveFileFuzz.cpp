// Starts the shipped game on a save file made of the input, plays it for a while with a tap now and then, and quits.
// A save that cannot be read is put aside and the game starts afresh; anything else loads. Either way the game scene
// must come up, and nothing may crash.

#include "borvale/flow/BorvaleGame.h"
#include "borvale/flow/GameMain.h"
#include "engine/app/App.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "engine/scene/Scenes.h"
#include "support/TemporaryFolder.h"
#include "support/TestDevice.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

namespace fs = std::filesystem;
using namespace Engine;

constexpr double Step = 1.0 / 30;
constexpr int Frames = 30 * 12;
constexpr int FramesBetweenTaps = 30;
constexpr Vector2Int ScreenSize{540, 960};

fs::path DataFolder() {
    static const fs::path folder = MakeTemporaryFolder("borvale-fuzz");
    return folder;
}

void Play(std::string_view save) {
    const fs::path folder = DataFolder();
    fs::remove_all(folder);
    fs::create_directories(folder);
    ReplaceFile(folder / "SaveData.dat", save);
    ReplaceFile(folder / "Preferences.json", R"({"FirstBoot_SaveData": 1, "HasShownStoryTelling": 1})");

    FixedStepClock clock(Step);
    TestDevice device;
    Game game = Borvale::MakeGame();
    game.firstScene = "MainGame";
    App app({.clock = clock,
             .device = device,
             .seed = 1,
             .dataFolder = folder,
             .assetFolders = {ProgramFolder() / "assets"},
             .screenSize = ScreenSize},
            std::move(game));
    // Errors are what a broken save should give; only what reaches the wrong place counts, and that crashes.
    Log::OnLogged().Subscribe([](const LogEntry&) {});
    app.Start();
    for (int frame = 1; frame <= Frames; ++frame) {
        if (frame % FramesBetweenTaps == 0) device.Down(Vector2(ScreenSize) / 2.0f);
        if (frame % FramesBetweenTaps == 1 && frame > 1) device.Up();
        app.RunFrame();
    }
    const bool isUp = Scenes::FindComponent<Borvale::GameMain>() != nullptr;
    app.Quit();
    if (!isUp) {
        std::fputs("The game scene never came up\n", stderr);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Play({reinterpret_cast<const char*>(data), size});
    return 0;
}
