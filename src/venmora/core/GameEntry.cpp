/*
 * Runs the start-up as one coroutine and saves the game on loss of focus or on quitting. Awake
 * puts up a black scene and stops scaled time; StartUp then loads the settings and the save, swaps
 * the black scene for the loading canvas, sets up the utilities and hands over to the presenter
 * controller. isInitialized turns true at the very end, and until then neither focus loss nor
 * quitting starts a save.
 */
#include "venmora/core/GameEntry.h"

#include "engine/base/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "venmora/core/CoreSettings.h"
#include "venmora/core/LoadingCanvas.h"
#include "venmora/core/MasterDataContainer.h"
#include "venmora/core/PresenterController.h"
#include "venmora/core/save/RegularySaver.h"

namespace Venmora::Core {
namespace {

constexpr const char* FirstBootKey = "FirstBoot_SaveData";
constexpr int BlackOutSortingOrder = 32767;
constexpr float BlackOutSize = 100000;

// True once for an installation. Preferences that were lost are no sign of a new one.
bool TakeFirstBoot() {
    if (Preferences::HasKey(FirstBootKey)) return false;
    Preferences::SetInt(FirstBootKey, 1);
    Preferences::Flush();
    // A true answer makes SetupSaveData reset the save, so lost preferences must not lead to one.
    return !Preferences::WasUnreadable();
}

} // namespace

void GameEntry::CreateInstance() {
    GameObject& object = GameObject::Create("PresenterController");
    Scenes::KeepAcrossLoads(object);
    object.AddComponent<GameEntry>();
}

Scene& GameEntry::CreateBlackOutScene() {
    Scene& scene = Scenes::Create("BlackOutScene");
    GameObject& canvasObject = GameObject::Create("Canvas");
    Scenes::Move(canvasObject, scene);
    auto canvas = std::make_unique<Canvas>();
    canvas->mode = Canvas::Mode::ConstantSize;
    canvas->sortingOrder = BlackOutSortingOrder;
    canvasObject.AddComponent(std::move(canvas));

    auto& image = GameObject::Create("Image", canvasObject.transform).AddComponent<Picture>();
    image.color = Color::Black();
    image.takesPointer = true;
    image.Rectangle().SetSize(Vector2(BlackOutSize));
    return scene;
}

void GameEntry::OnFailedSave(const std::exception& exception) {
    Log::Exception(exception);
}

void GameEntry::Awake() {
    // Taken before the black scene becomes active, because StartUp has to make this one active
    // again.
    Scene& startScene = Scenes::Active();
    Scene& blackOutScene = CreateBlackOutScene();
    Scenes::SetActive(blackOutScene);
    Time::SetScale(0);
    StartRoutine(StartUp(startScene, blackOutScene));
}

void GameEntry::OnFocusChanged(bool hasFocus) {
    // With regularySave the saver added in SetupSaveData does the work, and losing focus saves
    // nothing.
    if (!hasFocus && isInitialized && !coreSettings->regularySave) coreSettings->saveData()->TrySave();
}

void GameEntry::OnQuit() {
    // The settings are still empty if the application quits before StartUp has loaded them.
    if (!coreSettings) return;
    if (isInitialized && coreSettings->regularySave) coreSettings->saveData()->TrySave();
    // Called in either mode, and also when the start-up has not completed.
    coreSettings->saveData()->FinishWriting();
}

Task<> GameEntry::StartUp(Ref<Scene> startScene, Ref<Scene> blackOutScene) {
    co_await NextFrame();
    coreSettings = Assets::Load<CoreSettings>(CoreSettings::Address);
    co_await SetupSaveData();

    // The canvas hangs below this object, which is kept across scene loads, and it exists before
    // the black scene is unloaded, so the screen stays covered.
    loadingCanvas = Instantiate(coreSettings->loadingCanvasPrefab, transform);
    loadingCanvas->debugProgressText->SetText("Scene Loading");
    Scenes::SetActive(*startScene);
    co_await Scenes::UnloadAsync(blackOutScene);

    co_await SetupUtilities();

    co_await ShowProgress("Initializing Presenter Controller");
    presenterController = gameObject->AddComponent<PresenterController>();
    presenterController->Init(*settingsInstance, *loadingCanvas);
    co_await presenterController->SetupAsync();

    // The loading canvas fades on scaled time, so a fade would not end while the scale is 0.
    Time::SetScale(1);
    co_await ShowProgress("Complete!");
    co_await presenterController->FinishLoadingAsync();
    loadingCanvas->debugProgressText->gameObject->SetActive(false);
    isInitialized = true;
}

Task<> GameEntry::SetupSaveData() {
    const Asset<SaveData> saveData = coreSettings->saveData();
    if (TakeFirstBoot()) saveData->ResetAll();
    co_await saveData->Load();
    saveData->onFailedSave.Subscribe(this, OnFailedSave);
    if (!coreSettings->regularySave) co_return;

    auto& saver = gameObject->AddComponent<RegularySaver>();
    saver.saveData = saveData;
    saver.interval = coreSettings->regularySaveInterval;
}

Task<> GameEntry::SetupUtilities() {
    co_await ShowProgress("Initializing CoreSettings");
    // The container refers to the list inside coreSettings and does not copy it, so the settings
    // must stay loaded as long as it is used.
    const auto masterData = std::make_shared<DefaultMasterDataContainer>(coreSettings->masterDatas());
    settingsInstance =
        std::make_unique<CoreSettingsInstance>(coreSettings->utilityPresenters, coreSettings->saveData(), masterData);
    // Each set-up is awaited before the next begins, and all share one settingsInstance, so a
    // container that one utility replaces is what the later ones find.
    for (const auto& utility : coreSettings->utilityPresenters) {
        const std::string& name = TypeRegistry::InstanceOf(*utility).type->name;
        co_await ShowProgress(fmt::format("Initializing utility \"{}\"", name));
        co_await utility->SetupAsync(*settingsInstance);
    }
}

Task<> GameEntry::ShowProgress(std::string text) const {
    loadingCanvas->debugProgressText->SetText(std::move(text));
    co_await NextFrame();
}

} // namespace Venmora::Core
