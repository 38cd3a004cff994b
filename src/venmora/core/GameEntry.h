#pragma once

#include "engine/scene/Component.h"
#include "venmora/core/CoreSettingsInstance.h"

namespace Engine {
class Scene;
}

namespace Venmora::Core {

class CoreSettings;
class LoadingCanvas;
class PresenterController;

// Starts the application: behind a black screen it reads the settings and the save, then behind the loading canvas it
// sets up the utilities and the first scene's presenter. A step that throws ends the start-up there.
class GameEntry : public Component {
public:
    // To be called once, before the first scene is filled.
    static void Initialize() { CreateInstance(); }

    Asset<CoreSettings> coreSettings;
    Ref<PresenterController> presenterController;
    bool isInitialized = false; // the start-up has completed

private:
    static void CreateInstance();
    static Scene& CreateBlackOutScene();
    static void OnFailedSave(const std::exception& exception);

    void Awake() override;
    void OnFocusChanged(bool hasFocus) override;
    void OnQuit() override;

    Task<> StartUp(Ref<Scene> startScene, Ref<Scene> blackOutScene);
    Task<> SetupSaveData();
    Task<> SetupUtilities();
    // Lets a frame show the text before the step begins.
    Task<> ShowProgress(std::string text) const;

    Ref<LoadingCanvas> loadingCanvas;
    std::unique_ptr<CoreSettingsInstance> settingsInstance;
};

} // namespace Venmora::Core
