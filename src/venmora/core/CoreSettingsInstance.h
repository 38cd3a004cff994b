#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Asset.h"
#include "venmora/common/Namespaces.h"

namespace Venmora::Core {

class AScenePresenter;
class IMasterDataContainer;
class IUtilityPresenter;
class SaveData;

// Tells the utilities about the comings and goings of scene presenters.
struct PresenterEvents {
    Event<AScenePresenter&> onInitializedPresenter;
    // After a new scene has loaded and before its presenter is set up, and at the end of the run.
    Event<> onDisposedPresenter;
};

// What every utility presenter is handed. It is built once at start-up and lasts for the run.
struct CoreSettingsInstance {
    const std::vector<std::unique_ptr<IUtilityPresenter>>& utilityPresenters;
    Asset<SaveData> saveData;
    std::shared_ptr<IMasterDataContainer> masterDataContainer; // a utility may replace it during start-up
    PresenterEvents presenterEvents = {};
};

} // namespace Venmora::Core
