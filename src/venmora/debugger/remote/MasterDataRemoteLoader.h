#pragma once

#include "engine/scene/Component.h"
#include "venmora/core/IUtilityPresenter.h"
#include "venmora/core/MasterDataContainer.h"

namespace Venmora::Debugger {

// Which sheets of which document replace master data.
class RemoteLoadSettings : public DataAsset {
public:
    struct LoadDataDefinition {
        std::string sheetName;
        std::string loadMethodName;

        REFLECT(LoadDataDefinition, (), sheetName, loadMethodName)
    };

    // Shows the document in the browser.
    void OpenSpreadSheet() const;

    std::string spreadSheetID;
    std::vector<LoadDataDefinition> loadDataDefinitions;

    REFLECT(RemoteLoadSettings, DataAsset, spreadSheetID, loadDataDefinitions, OpenSpreadSheet)
};

// A container that owns its list: the rebuilt assets, then the authored ones of the other classes.
class RemoteMasterDataContainer : public DefaultMasterDataContainer {
public:
    explicit RemoteMasterDataContainer(std::vector<Asset<AMasterData>> datas)
        : DefaultMasterDataContainer(masterDatas), masterDatas(std::move(datas)) {}

private:
    std::vector<Asset<AMasterData>> masterDatas;
};

// Keeps a container, and so its assets, for as long as its object lives.
class RemoteMasterDataContainerBehaviour : public Component {
public:
    void SetContainer(std::shared_ptr<RemoteMasterDataContainer> value) { container = std::move(value); }

private:
    std::shared_ptr<RemoteMasterDataContainer> container;
};

// Lets content be tuned in a spreadsheet, without a new build. List it ahead of the utilities that read master data.
class MasterDataRemoteLoader : public IUtilityPresenter {
public:
    Task<> SetupAsync(CoreSettingsInstance& settingsInstance) override;

    Asset<RemoteLoadSettings> remoteLoadSettings;

    REFLECT(MasterDataRemoteLoader, IUtilityPresenter, remoteLoadSettings)

private:
    Task<std::vector<Asset<AMasterData>>>
    RemoteDataLoadAsync(std::shared_ptr<IMasterDataContainer> baseContainer) const;
};

} // namespace Venmora::Debugger
