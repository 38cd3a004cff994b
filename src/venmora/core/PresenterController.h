#pragma once

#include "venmora/core/AScenePresenter.h"
#include "venmora/core/SceneInjector.h"
#include "venmora/core/Updatable.h"

namespace Venmora::Core {

class LoadingCanvas;

// Finds and sets up the presenter of each scene, changes scenes for it, and hands the frame's callbacks to the
// utilities and to the presenter's updater.
class PresenterController : public Component, public IPresenter {
public:
    // The settings must last as long as this does.
    void Init(CoreSettingsInstance& coreSettings, LoadingCanvas& canvas);

    Task<> SetupAsync() override;
    // False when the scene has no presenter, or was left before the set-up was over.
    Task<bool> SetupScenePresenter();
    // Fades the loading canvas out, then tells the presenter and starts its updater.
    Task<> FinishLoadingAsync();

    // Starts the change and returns at once.
    void ChangeScene(const BuildScene& scene) { StartRoutine(ChangeSceneAsync(scene)); }
    // Over at once for null.
    Task<> ReinitializeUtility(IUtilityPresenter* utility) const;

    std::string currentSceneName;
    Ref<AScenePresenter> currentPresenter;

private:
    bool UpdatesFirst() const override { return true; }
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnDestroy() override;

    Task<> ChangeSceneAsync(BuildScene scene);
    void Prepare(AScenePresenter& presenter);
    void CallUpdater(void (AScenePresenterUpdater::*callback)()) const;

    CoreSettingsInstance* coreSettingsInstance = nullptr;
    Ref<LoadingCanvas> loadingCanvas;
    std::unique_ptr<SceneInjector> sceneInjector;
    std::shared_ptr<AScenePresenterUpdater> updater;
    std::vector<IUpdatable*> updatablePresenters;
    std::vector<IFixedUpdatable*> fixedUpdatablePresenters;
    std::vector<ILateUpdatable*> lateUpdatablePresenters;
};

} // namespace Venmora::Core
