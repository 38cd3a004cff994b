#pragma once

#include "engine/base/Provider.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "venmora/common/Namespaces.h"

namespace Venmora::Core {

class IUtilityPresenter;
class SaveData;
struct PresenterEvents;

// Names a scene to load. In content: the name.
struct BuildScene {
    std::string sceneName;

    static constexpr std::string_view Shorthand = "sceneName";
    REFLECT(BuildScene, (), sceneName)
};

class IPresenter {
public:
    virtual ~IPresenter() = default;

    virtual Task<> SetupAsync() = 0;
};

// A scene presenter's per-frame companion. It is enabled once its scene has finished loading.
class AScenePresenterUpdater {
public:
    virtual ~AScenePresenterUpdater() = default;

    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}

    bool enabled = false;
};

// The one component of a scene that owns its set-up, which runs behind the loading canvas. By then the save data is
// filled in, and so is every Ref to a utility and every Asset of a master data class that the field table lists.
class AScenePresenter : public Component, public IPresenter {
public:
    // After the set-up, once the loading canvas has faded out.
    virtual void OnLoaded() {}

    Asset<SaveData> saveData;
    bool autoShowLoadingCanvas = true; // before this scene is left
    bool autoHideLoadingCanvas = true; // when it has been set up
    Provider<void(const BuildScene&)> onChangeScene;
    Provider<Task<>(IUtilityPresenter*)> fncReinitializeUtility;

    REFLECT(AScenePresenter, Component, saveData, autoShowLoadingCanvas, autoHideLoadingCanvas)

private:
    friend class PresenterController;

    // See AScenePresenterOf.
    virtual void CreateModel() {}
    virtual std::shared_ptr<AScenePresenterUpdater> CreateUpdater() { return nullptr; }
};

} // namespace Venmora::Core

namespace Venmora {

// A scene presenter with a further set-up step for the debug tools, which follows its own.
class IDebuggableScenePresenter {
public:
    virtual ~IDebuggableScenePresenter() = default;

    virtual Task<> DebuggableSetupAsync(PresenterEvents& presenterEvents) = 0;
};

} // namespace Venmora
