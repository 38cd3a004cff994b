#pragma once

#include "engine/scene/Template.h"
#include "venmora/core/IUtilityPresenter.h"

namespace Venmora::Core {

class AMasterData;
class LoadingCanvas;
class SaveData;

// What the application is made of before any scene: its save data, its services and its master data.
class CoreSettings : public DataAsset {
public:
    static constexpr const char* Address = "CoreSettings";

    const Asset<SaveData>& saveData() const { return useDebugSaveData ? debugSaveData : productionSaveData; }
    const std::vector<Asset<AMasterData>>& masterDatas() const { return defaultMasterDatas; }

    void OnLoaded() override;

    Template<LoadingCanvas> loadingCanvasPrefab;
    bool regularySave = false; // without it, the game is saved when it loses focus
    float regularySaveInterval = 5;
    Asset<SaveData> productionSaveData;
    bool useDebugSaveData = false;
    Asset<SaveData> debugSaveData;
    std::vector<std::unique_ptr<IUtilityPresenter>> utilityPresenters; // set up in this order
    std::vector<Asset<AMasterData>> defaultMasterDatas;
    // A save names items by id, and an id is found only among loaded assets: everything below this folder stays loaded.
    std::string itemFolder;

    REFLECT(CoreSettings, DataAsset, loadingCanvasPrefab, regularySave, regularySaveInterval, productionSaveData,
            useDebugSaveData, debugSaveData, utilityPresenters, defaultMasterDatas, itemFolder)

private:
    std::vector<Asset<DataAsset>> items;
};

} // namespace Venmora::Core
