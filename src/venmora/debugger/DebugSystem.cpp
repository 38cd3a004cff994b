/*
 * Builds the overlay and leads from the hidden buttons to debug mode. DebugUI reports when all of
 * them are held, OnUpdate times the hold and opens the entry window, and its submit button starts
 * TryPassword. A match calls StartDebugMode, which reveals the button that shows and hides the
 * panels.
 */
#include "venmora/debugger/DebugSystem.h"

#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "venmora/debugger/AGameDebugger.h"
#include "venmora/debugger/Cryptography.h"
#include "venmora/debugger/DebugUI.h"
#include "venmora/debugger/remote/DebugAccess.h"
#include "venmora/debugger/remote/SpreadSheetUtility.h"

namespace Venmora::Debugger {

Task<> DebugSystem::SetupAsync(CoreSettingsInstance& settingsInstance) {
    debugUI = Instantiate(debugSetting->debugUIPrefab);
    for (const Ref<AGameDebugger>& panel : debugUI->debuggers) panel->Initialize(settingsInstance);
    Scenes::KeepAcrossLoads(*debugUI->gameObject);
    // Also sets isDebugMenuActive to match, so the first click on the activate button shows the
    // panels.
    ShowPanels(false);

    // Where no password can be checked, the hidden buttons would only be in a player's way.
    access = DebugAccess::Load();
    if (!access->CanCheckPassword()) HideTargetButtons();

    const Ref<DebugModeEntryUI> entry = debugUI->debugModeEntryUI;
    debugUI->debugMenuActivateButton->onClick.Subscribe(this, [this] { ShowPanels(!isDebugMenuActive); });
    debugUI->onChangedPushingTargetButtons.Subscribe(this, &DebugSystem::OnChangedPushingTargetButtons);
    entry->cancelButton->onClick.Subscribe([entry] { entry->gameObject->SetActive(false); });
    entry->submitButton->onClick.Subscribe(
        this, [this, entry] { Scheduler::Start(this, TryPassword(entry->inputField->GetText())); });
    _isInitialized = true;
    co_return;
}

void DebugSystem::OnUpdate(float deltaTime) {
    // An active activate button means that debug mode is on, and the password is not asked for
    // again.
    if (!isAllEnterButtonsPushed || debugUI->debugMenuActivateButton->gameObject->IsActiveSelf()) return;
    debugMenuActivateButtonPushedTime += deltaTime;
    if (debugMenuActivateButtonPushedTime < debugSetting->debugModeEntryHoldTime) return;
    // Starts the count over, so buttons that stay down need another full hold to open the window
    // again.
    debugMenuActivateButtonPushedTime = 0;
    debugUI->debugModeEntryUI->gameObject->SetActive(true);
}

void DebugSystem::OnChangedPushingTargetButtons(bool areAllHeld) {
    // Holds do not add up: with a hold time of 10, two of 6 seconds each open nothing.
    if (!areAllHeld) debugMenuActivateButtonPushedTime = 0;
    isAllEnterButtonsPushed = areAllHeld;
}

// Takes the text by value, since the coroutine goes on after the click's handler has returned.
Task<> DebugSystem::TryPassword(std::string input) {
    const Ref<Text> infoText = debugUI->debugModeEntryUI->infoText;
    infoText->SetText("Loading...");
    const auto rows = co_await SpreadSheetUtility::LoadCSVDatasAsync(access->DEBUGSYSTEM_LOGINPASS_SHEETID,
                                                                     DEBUGSYSTEM_LOGINPASS_SHEETNAME);
    if (!rows) co_return;
    // Calling front() on an empty vector is undefined, so this must come before the comparison.
    if (rows->empty() || rows->front().empty()) Fail("The password's sheet is empty");

    // Only the first cell of the first row counts. If Decrypt throws, neither the result text nor
    // debug mode is reached.
    const bool isRight = input == Cryptography::Decrypt(access->PRIVATE_KEY, rows->front().front());
    infoText->SetText(isRight ? "Complete!" : "Invalid Password.");
    if (isRight) StartDebugMode();
}

void DebugSystem::StartDebugMode() {
    debugUI->debugMenuActivateButton->gameObject->SetActive(true);
    HideTargetButtons();
    Log::Info("{}", LOGCODE_DEBUGMODE_START);
}

void DebugSystem::ShowPanels(bool areShown) {
    isDebugMenuActive = areShown;
    for (const Ref<AGameDebugger>& panel : debugUI->debuggers) panel->gameObject->SetActive(areShown);
}

void DebugSystem::HideTargetButtons() const {
    for (const Ref<Button>& target : debugUI->debugOpenTargetButtons) target->gameObject->SetActive(false);
}

} // namespace Venmora::Debugger
