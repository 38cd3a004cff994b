#pragma once

#include "engine/scene/Scenes.h"
#include "support/Harness.h"
#include "venmora/Register.h"
#include "venmora/core/AScenePresenter.h"
#include "venmora/core/CoreSettings.h"
#include "venmora/core/GameEntry.h"
#include "venmora/core/LoadingCanvas.h"
#include "venmora/core/save/SaveData.h"

namespace Venmora {

// A Harness that goes through the application's start-up, and is ready when that has completed:
//
//     ShellHarness app;                                    the framework alone, on an empty scene
//     ShellHarness app({.game = {.registerTypes = Mine}});  with a test's own types, registered first
//     ShellHarness app({.game = Borvale::MakeGame()});     the game, with its own core settings
class ShellHarness : public Harness {
public:
    // The framework's own utilities, with periodic saving. Members of `changes` replace those of the same name.
    static std::string Settings(std::string_view changes = {}) {
        return fmt::format(R"({{
            "$type": "CoreSettings", "loadingCanvasPrefab": "templates/loading/LoadingCanvas",
            "regularySave": true, "productionSaveData": "data/shell/SaveData",
            "utilityPresenters": {{
                "TouchUtility": {{}}, "HapticsUtility": {{}}, "OutGameUtility": {{}},
                "CommonWindowUtility": {{ "commonWindowSettings": {{
                    "commonWindowCanvasPrefab": "templates/windows/CommonWindowCanvas",
                    "implementedWindows": ["templates/windows/CommonMessageWindow",
                                           "templates/windows/ErrorOccuringWindow"] }} }},
                "PlayTimeRecordUtility": {{}}, "LoginInfoRecordUtility": {{}}
            }}{}{} }})",
                           changes.empty() ? "" : ", ", changes);
    }

    ShellHarness() : ShellHarness(Options{}) {}
    explicit ShellHarness(const Options& options) : Harness(UnderShell(options)) {
        if (options.start) WaitForStartUp();
    }

    // Start and Restart leave the start-up to come; these two see it through.
    void Launch() {
        Start();
        WaitForStartUp();
    }
    void Relaunch() {
        Quit();
        Launch();
    }

    void WaitForStartUp() {
        constexpr double Patience = 60;
        EXPECT_TRUE(StepUntil([] { return Entry().isInitialized; }, Patience)) << "The start-up did not complete";
        // Without a presenter nothing would ever take the loading canvas out of the fingers' way.
        auto* canvas = Scenes::FindComponent<LoadingCanvas>();
        if (canvas && !Scenes::FindComponent<AScenePresenter>()) canvas->gameObject->SetActive(false);
    }

    static GameEntry& Entry() { return *Ref(Scenes::FindComponent<GameEntry>()); }
    static SaveData& Save() { return *Entry().coreSettings->saveData(); }

    template <class Record>
    static Record& Saved() {
        return *Save().GetSaveData<Record>();
    }

    template <class T>
    static T& Utility() {
        for (const auto& utility : Entry().coreSettings->utilityPresenters)
            if (auto* found = dynamic_cast<T*>(utility.get())) return *found;
        FailEmpty(IdOf<T>());
    }

private:
    static Options UnderShell(Options options) {
        Game& game = options.game;
        if (game.beforeFirstScene) return options;
        game.beforeFirstScene = GameEntry::Initialize;
        game.registerTypes = [own = game.registerTypes](TypeRegistry& types) {
            if (own) own(types);
            RegisterTypes(types);
        };
        if (game.firstScene.empty()) game.firstScene = "Empty";
        options.files.emplace("CoreSettings.json", Settings());
        return options;
    }
};

} // namespace Venmora
