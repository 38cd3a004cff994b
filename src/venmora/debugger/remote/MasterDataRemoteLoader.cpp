/*
 * Swaps the game's master data for a version rebuilt from spreadsheet sheets during setup. Each
 * configured sheet is downloaded, handed to the load method named beside it, and the result
 * collected; authored assets fill in for the classes that were not rebuilt. The finished list
 * becomes a new container, which replaces the one in the core settings.
 */
#include "venmora/debugger/remote/MasterDataRemoteLoader.h"

#include "engine/platform/Application.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Scenes.h"
#include "venmora/common/SubClassGetter.h"
#include "venmora/core/CoreSettingsInstance.h"
#include "venmora/debugger/remote/ARemoteLoadMethod.h"
#include "venmora/debugger/remote/DebugAccess.h"

namespace Venmora::Debugger {

namespace {

// Null when no load method has that name.
std::unique_ptr<ARemoteLoadMethod> MakeLoadMethod(std::string_view name) {
    for (const Type* type : SubClassGetter<ARemoteLoadMethod>().targetTypes)
        if (type->name == name) return std::unique_ptr<ARemoteLoadMethod>(type->Create().As<ARemoteLoadMethod>());
    return nullptr;
}

} // namespace

void RemoteLoadSettings::OpenSpreadSheet() const {
    Application::OpenUrl(DebugAccess::Load()->DocumentAddress(spreadSheetID));
}

Task<> MasterDataRemoteLoader::SetupAsync(CoreSettingsInstance& settingsInstance) {
    const auto container =
        std::make_shared<RemoteMasterDataContainer>(co_await RemoteDataLoadAsync(settingsInstance.masterDataContainer));
    GameObject& keeper = GameObject::Create("RemoteMasterDataContainer");
    keeper.AddComponent<RemoteMasterDataContainerBehaviour>().SetContainer(container);
    Scenes::KeepAcrossLoads(keeper);
    // The swap comes after the last download, so the settings hold the authored container until
    // then.
    settingsInstance.masterDataContainer = container;
    _isInitialized = true;
}

// The container is taken by value, so the coroutine keeps it alive across the downloads.
Task<std::vector<Asset<AMasterData>>>
MasterDataRemoteLoader::RemoteDataLoadAsync(std::shared_ptr<IMasterDataContainer> baseContainer) const {
    std::vector<Asset<AMasterData>> datas;
    std::vector<const Type*> loaded;
    for (const auto& [sheetName, loadMethodName] : remoteLoadSettings->loadDataDefinitions) {
        const auto rows = co_await SpreadSheetUtility::LoadCSVDatasAsync(remoteLoadSettings->spreadSheetID, sheetName);
        const auto method = MakeLoadMethod(loadMethodName);
        // An unknown method name drops the sheet, and the authored asset stays in use.
        if (!method) continue;
        if (const Asset<AMasterData> rebuilt = method->Create(baseContainer->GetData(method->MasterType()), rows)) {
            datas.push_back(rebuilt);
            // Records the class of the asset itself, which the loop below compares with the
            // authored classes.
            loaded.push_back(TypeRegistry::InstanceOf(*rebuilt).type);
        }
    }
    // With three authored classes of which only the second was rebuilt, the list ends up as the
    // new second, then the authored first and third.
    for (const Type* type : baseContainer->allImplementedMasterTypes())
        if (std::ranges::count(loaded, type) == 0) datas.push_back(baseContainer->GetData(type->id));
    co_return datas;
}

} // namespace Venmora::Debugger
