#pragma once

#include "engine/scene/Template.h"
#include "venmora/core/IUtilityPresenter.h"
#include "venmora/core/Updatable.h"

namespace Venmora::Debugger {

class DebugAccess;
class DebugUI;

class DebugSettings : public DataAsset {
public:
    Template<DebugUI> debugUIPrefab;
    float debugModeEntryHoldTime = 10;

    REFLECT(DebugSettings, DataAsset, debugUIPrefab, debugModeEntryHoldTime)
};

// Owns the debug overlay and guards the way in: a long hold on hidden buttons, then a password that is kept, encrypted,
// in a spreadsheet. Debug mode lasts until the process ends.
class DebugSystem : public IUtilityPresenter, public IUpdatable {
public:
    static constexpr const char* DEBUGSYSTEM_LOGINPASS_SHEETNAME = "sheet";
    static constexpr const char* LOGCODE_DEBUGMODE_START = "DEBUGMODE START";

    Task<> SetupAsync(CoreSettingsInstance& settingsInstance) override;
    void OnUpdate(float deltaTime) override;

    Asset<DebugSettings> debugSetting;

    REFLECT(DebugSystem, IUtilityPresenter, debugSetting)

private:
    void OnChangedPushingTargetButtons(bool areAllHeld);
    Task<> TryPassword(std::string input);
    void StartDebugMode();
    void ShowPanels(bool areShown);
    void HideTargetButtons() const;

    Asset<DebugAccess> access;
    Ref<DebugUI> debugUI;
    bool isAllEnterButtonsPushed = false;
    float debugMenuActivateButtonPushedTime = 0;
    bool isDebugMenuActive = false;
};

} // namespace Venmora::Debugger
