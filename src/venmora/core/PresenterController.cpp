/*
 * Takes one scene presenter at a time from discovery to disposal and passes the frame callbacks
 * on. Init must come first, since set-up and scene changes use the settings, the canvas and the
 * injector that it stores. ChangeSceneAsync then joins the steps: it drops the updater, loads the
 * scene, runs SetupScenePresenter and, only if that gives true, FinishLoadingAsync. The updater
 * made during set-up is shared by these steps and the frame callbacks, which skip it while it is
 * null or not enabled.
 */
#include "venmora/core/PresenterController.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/Scenes.h"
#include "venmora/core/IUtilityPresenter.h"
#include "venmora/core/LoadingCanvas.h"

namespace Venmora::Core {
namespace {

template <class Interface>
std::vector<Interface*> UtilitiesThatAre(const CoreSettingsInstance& settings) {
    // Borrowed pointers, in the order of the settings' list. A utility with several of the
    // interfaces lands in several lists, and one added after Init lands in none.
    std::vector<Interface*> found;
    for (const auto& utility : settings.utilityPresenters)
        if (auto* match = dynamic_cast<Interface*>(utility.get())) found.push_back(match);
    return found;
}

// The controller outlives scenes, so a presenter's task must not be stepped on once its scene has gone. False then.
Task<bool> RunWhileAlive(Ref<AScenePresenter> presenter, Task<> task) {
    while (presenter && task.Step()) co_await NextFrame();
    // Tested again after the last step, so a presenter lost during that step gives false too.
    co_return static_cast<bool>(presenter);
}

} // namespace

void PresenterController::Init(CoreSettingsInstance& coreSettings, LoadingCanvas& canvas) {
    coreSettingsInstance = &coreSettings;
    loadingCanvas = canvas;
    sceneInjector = std::make_unique<SceneInjector>(coreSettings);
    updatablePresenters = UtilitiesThatAre<IUpdatable>(coreSettings);
    fixedUpdatablePresenters = UtilitiesThatAre<IFixedUpdatable>(coreSettings);
    lateUpdatablePresenters = UtilitiesThatAre<ILateUpdatable>(coreSettings);
}

Task<> PresenterController::SetupAsync() {
    co_await SetupScenePresenter();
}

Task<bool> PresenterController::SetupScenePresenter() {
    const Ref<AScenePresenter> presenter = Scenes::FindComponent<AScenePresenter>();
    if (!presenter) {
        Log::Info("ScenePresenter is not found in the scene.");
        co_return false;
    }
    currentSceneName = Scenes::Active().Name();
    currentPresenter = presenter;
    // Comes before SetupAsync, which can then rely on the injected fields and the model.
    Prepare(*presenter);

    PresenterEvents& events = coreSettingsInstance->presenterEvents;
    if (!co_await RunWhileAlive(presenter, presenter->SetupAsync())) co_return false;
    if (auto* debuggable = dynamic_cast<IDebuggableScenePresenter*>(presenter.Get()))
        if (!co_await RunWhileAlive(presenter, debuggable->DebuggableSetupAsync(events))) co_return false;
    events.onInitializedPresenter(*presenter);
    co_return true;
}

Task<> PresenterController::FinishLoadingAsync() {
    // A reference of its own, since the fade takes time: if this presenter goes meanwhile, the
    // second test ends the method, and the updater of a newer scene is not enabled from here.
    const Ref<AScenePresenter> presenter = currentPresenter;
    if (presenter && presenter->autoHideLoadingCanvas) co_await loadingCanvas->FadeOut();
    if (!presenter) co_return;
    presenter->OnLoaded();
    if (updater) updater->enabled = true;
}

Task<> PresenterController::ReinitializeUtility(IUtilityPresenter* utility) const {
    return utility ? utility->SetupAsync(*coreSettingsInstance) : Task<>();
}

void PresenterController::Update() {
    for (IUpdatable* utility : updatablePresenters) utility->OnUpdate(Time::DeltaTime());
    CallUpdater(&AScenePresenterUpdater::Update);
}

void PresenterController::FixedUpdate() {
    for (IFixedUpdatable* utility : fixedUpdatablePresenters) utility->OnFixedUpdate(Time::FixedDeltaTime());
    CallUpdater(&AScenePresenterUpdater::FixedUpdate);
}

void PresenterController::LateUpdate() {
    for (ILateUpdatable* utility : lateUpdatablePresenters) utility->OnLateUpdate(Time::DeltaTime());
    CallUpdater(&AScenePresenterUpdater::LateUpdate);
}

void PresenterController::OnDestroy() {
    if (coreSettingsInstance) coreSettingsInstance->presenterEvents.onDisposedPresenter();
}

// The scene is taken by value because the coroutine may outlast the reference that ChangeScene was
// given.
Task<> PresenterController::ChangeSceneAsync(BuildScene scene) {
    // Dropped before the first wait, so the old scene's updater gets no more calls during the fade
    // and the load.
    updater.reset();
    if (currentPresenter && currentPresenter->autoShowLoadingCanvas) co_await loadingCanvas->FadeIn();
    co_await Scenes::LoadAsync(scene.sceneName);
    coreSettingsInstance->presenterEvents.onDisposedPresenter();
    if (co_await SetupScenePresenter()) co_await FinishLoadingAsync();
}

void PresenterController::Prepare(AScenePresenter& presenter) {
    // Injection comes first so that CreateModel and CreateUpdater run with the fields filled.
    sceneInjector->InjectAll(presenter);
    presenter.onChangeScene.Provide(this, &PresenterController::ChangeScene);
    presenter.fncReinitializeUtility.Provide(this, &PresenterController::ReinitializeUtility);
    presenter.CreateModel();
    updater = presenter.CreateUpdater();
}

void PresenterController::CallUpdater(void (AScenePresenterUpdater::*callback)()) const {
    // Held for the call, in which the updater may ask for a scene change and so be dropped.
    const std::shared_ptr<AScenePresenterUpdater> current = updater;
    if (current && current->enabled) (*current.*callback)();
}

} // namespace Venmora::Core
