#include "engine/app/Play.h"

#include "engine/app/App.h"
#include "engine/audio/SoundDevice.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Window.h"
#include "engine/render/GraphicsDevice.h"

#include <random>

namespace Engine {

void Play(const Game& game, const std::string& title, const std::string& dataFolderName) {
    const std::filesystem::path assetFolder = ProgramFolder() / "assets";
    if (!std::filesystem::is_directory(assetFolder)) Fail("There are no assets at {}", assetFolder.string());

    Window window({.title = title});
    SoundDevice soundDevice;
    GraphicsDevice graphics(&window);
    const std::filesystem::path dataFolder = MakeDataFolder(dataFolderName);
    const FolderLock ownFolder(dataFolder);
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
