#pragma once

#include "engine/reflect/Type.h"
#include "venmora/core/CoreSettingsInstance.h"

namespace Venmora::Core {

// Fills a scene presenter's fields from the application's services, going by the presenter's field table.
class SceneInjector {
public:
    explicit SceneInjector(const CoreSettingsInstance& settings)
        : utilityPresenters(settings.utilityPresenters),
          saveData(settings.saveData),
          masterDataContainer(settings.masterDataContainer) {}

    void InjectAll(AScenePresenter& scenePresenterInstance) const;

private:
    // Leaves save data that the scene has set.
    void TryInjectSaveData(AScenePresenter& presenter) const;
    // Only a field of exactly a listed utility's class is filled.
    void InjectUtilities(Instance presenter) const;
    // A field whose class the container lacks is emptied.
    void InjectMasterDatas(Instance presenter) const;

    const std::vector<std::unique_ptr<IUtilityPresenter>>& utilityPresenters;
    Asset<SaveData> saveData;
    std::shared_ptr<IMasterDataContainer> masterDataContainer;
};

} // namespace Venmora::Core
