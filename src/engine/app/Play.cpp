#include "engine/app/Play.h"

#include "engine/app/App.h"
#include "engine/audio/SoundDevice.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Window.h"
#include "engine/render/GraphicsDevice.h"

#include <optional>
#include <random>

namespace Engine {

void Play(const Game& game, const std::string& title, const std::string& dataFolderName) {
    const std::filesystem::path assetFolder = ProgramFolder() / "assets";
    if (!std::filesystem::is_directory(assetFolder)) Fail("There are no assets at {}", assetFolder.string());

    // Another copy can hold only a folder that is there already, so a second copy is refused before anything opens;
    // and a start that cannot open its window leaves no folder behind.
    const std::filesystem::path dataFolder = DataFolder(dataFolderName);
    std::optional<FolderLock> ownFolder;
    if (std::filesystem::exists(dataFolder)) ownFolder.emplace(dataFolder);
    Window window({.title = title});
    SoundDevice soundDevice;
    GraphicsDevice graphics(&window);
    MakeDataFolder(dataFolderName);
    if (!ownFolder) ownFolder.emplace(dataFolder);
    RemoveLeftoverTemporaries(dataFolder);
    SystemClock clock;
    const Machine machine{
        .clock = clock,
        .device = window,
        .seed = std::random_device()(),
        .dataFolder = dataFolder,
        .assetFolders = {assetFolder},
        .screenSize = Window::FitPicture(window.Size()).size,
        .soundDevice = &soundDevice,
        .graphics = &graphics,
    };
    App app(machine, game);
    Log::OnLogged().Subscribe(Log::Print);
    app.Start();

    while (!window.IsClosed()) {
        Guarded([&] { app.RunFrame(); });
        if (window.IsMinimized()) window.SleepWhileMinimized();
    }
    app.Quit();
}

} // namespace Engine
