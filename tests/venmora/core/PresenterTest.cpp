/*
 * Drives the app through start up, injection, scene changes and haptics with a few small types
 * that write down each call. Scenario builds the settings and two scenes, and the JSON fields
 * given to it decide whether the utility or the stage throws or leaves early. The types append to
 * one shared diary, which a test takes and compares, so the order of the notes is the order in
 * which the app called them.
 */
#include "engine/base/Statics.h"
#include "engine/base/Time.h"
#include "engine/base/Waits.h"
#include "engine/scene/Register.h"
#include "engine/ui/Text.h"
#include "support/ShellHarness.h"
#include "venmora/core/AScenePresenterOf.h"
#include "venmora/core/HapticsUtility.h"
#include "venmora/core/LoadingCanvas.h"
#include "venmora/core/MasterDataContainer.h"
#include "venmora/core/PresenterController.h"
#include "venmora/core/touch/TouchUtility.h"

namespace Venmora {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// A type of its own, because Statics is asked for its object by type.
struct Diary : std::vector<std::string> {};

void Note(std::string line) {
    Statics::Get<Diary>().push_back(std::move(line));
}

// Leaves the diary empty, so the next comparison sees just what was noted since.
std::vector<std::string> TakeNotes() {
    return std::exchange(Statics::Get<Diary>(), {});
}

struct Rules : AMasterData {
    REFLECT(Rules, AMasterData)
};

// There is master data of this class but none of exactly Rules, which is how the injection test
// tells an exact match from a base class.
struct HouseRules : Rules {};

struct Witness : IUtilityPresenter {
    Task<> SetupAsync(CoreSettingsInstance& settings) override {
        Note("utility");
        // Throws ahead of the subscriptions, so a broken utility leaves "utility" as the last
        // note.
        if (throws) Fail("broken utility");
        settings.presenterEvents.onDisposedPresenter.Subscribe([] { Note("disposed"); });
        settings.presenterEvents.onInitializedPresenter.Subscribe([](AScenePresenter&) { Note("initialized"); });
        co_return;
    }

    bool throws = false;

    REFLECT(Witness, IUtilityPresenter, throws)
};

struct Counts : IPresenterModel {
    int updates = 0;
};

struct Counter : AScenePresenterUpdater {
    void Update() override { ++counts->updates; }

    // Set by SetupUpdater of the stage, which has to happen before the first Update uses it.
    Counts* counts = nullptr;
};

struct Stage : AScenePresenterOf<Counts, Counter>, IDebuggableScenePresenter {
    void SetupUpdater(Counter& updater) override { updater.counts = &model(); }
    Task<> SetupAsync() override {
        Note("setup");
        // touch is used right away, so injection must come before the set up. The object's name
        // tells which scene heard the touch.
        touch->model->onOneTouchBegin.Subscribe([this](Vector3) { Note("touch in " + gameObject->name); });
        if (throws) Fail("broken presenter");
        // A stage that leaves never finishes its set up: leavesFor is not cleared, so the loop
        // below waits frame after frame until the stage is gone.
        if (!leavesFor.sceneName.empty()) onChangeScene(leavesFor);
        while (!leavesFor.sceneName.empty()) co_await NextFrame();
    }
    Task<> DebuggableSetupAsync(PresenterEvents&) override {
        Note("debug");
        co_return;
    }
    void OnLoaded() override { Note("loaded"); }

    Ref<TouchUtility> touch;
    Ref<TouchUtility> sameTouch;
    // No utility is exactly of this interface type, so the field stays empty although every
    // utility implements it.
    Ref<IUtilityPresenter> anyUtility;
    Asset<Rules> rules;
    Asset<HouseRules> houseRules;
    BuildScene leavesFor;
    bool throws = false;

    REFLECT(Stage, AScenePresenter, touch, sameTouch, anyUtility, rules, houseRules, leavesFor, throws)
};

// Doubled braces are literal ones for the formatter. fields is a list of JSON members without
// braces, and an empty one leaves the stage at its defaults.
std::string SceneOf(std::string_view name, std::string_view fields) {
    return fmt::format(R"({{"children": {{"{}": {{"components": {{"Stage": {{{}}}}}}}}}}})", name, fields);
}

Harness::Options Scenario(std::string_view firstStage = "", std::string_view witness = "") {
    // The null among the master data must be passed over: the container lists HouseRules alone.
    // Witness stands before TouchUtility, and the utilities are set up in that order.
    const std::string settings = fmt::format(R"({{
        "$type": "CoreSettings", "loadingCanvasPrefab": "templates/loading/LoadingCanvas",
        "productionSaveData": "data/shell/SaveData", "defaultMasterDatas": [null, {{"$type": "HouseRules"}}],
        "utilityPresenters": {{"Witness": {{{}}}, "TouchUtility": {{}}}} }})",
                                             witness);
    return {
        .game = {.registerTypes = [](TypeRegistry& types) { types.Add<HouseRules, Witness, Stage>(); },
                 .firstScene = "First"},
        .files = {{"CoreSettings.json", settings},
                  {"scenes/First.json", SceneOf("first", firstStage)},
                  {"scenes/Second.json", SceneOf("second", "")}},
        .start = false,
    };
}

Stage& CurrentStage() {
    return *Ref(Scenes::FindComponent<Stage>());
}

bool IsLoadingShown() {
    return Scenes::FindComponent<LoadingCanvas>() != nullptr;
}

TEST(StartUp, GoesFromBlackThroughTheProgressTextsToTheFirstScene) {
    ShellHarness app(Scenario());
    app.Start();
    // Held as a Ref so that the end of the test can see it become empty once the scene is gone.
    const Ref<Scene> blackOut = Scenes::Active();
    EXPECT_EQ(blackOut->Name(), "BlackOutScene");

    std::vector<std::string> texts;
    ASSERT_TRUE(app.StepUntil([&] {
        const auto* canvas = Scenes::FindComponent<LoadingCanvas>();
        // A text is taken only when it differs from the last, so it counts once however many
        // frames it stays.
        if (canvas && (texts.empty() || texts.back() != canvas->debugProgressText->GetText()))
            texts.push_back(canvas->debugProgressText->GetText());
        // Game time stands still until the last text appears.
        EXPECT_EQ(Time::Scale(), !texts.empty() && texts.back() == "Complete!" ? 1 : 0);
        return app.Entry().isInitialized;
    }));
    EXPECT_THAT(texts,
                ElementsAre("Scene Loading", "Initializing CoreSettings", "Initializing utility \"Witness\"",
                            "Initializing utility \"TouchUtility\"", "Initializing Presenter Controller", "Complete!"));
    EXPECT_THAT(TakeNotes(), ElementsAre("utility", "setup", "debug", "initialized", "loaded"));
    EXPECT_FALSE(blackOut);
    EXPECT_FALSE(IsLoadingShown());
    EXPECT_EQ(app.Entry().presenterController->currentSceneName, "First");
}

TEST(StartUp, StopsOnTheLoadingCanvasAtWhateverThrows) {
    // The first case breaks in the utility and the second in the stage. The last note shows that
    // nothing was called after the fault.
    const std::vector<std::pair<Harness::Options, std::string>> cases{{Scenario("", R"("throws": true)"), "utility"},
                                                                      {Scenario(R"("throws": true)"), "setup"}};
    for (const auto& [options, lastNote] : cases) {
        ShellHarness app(options);
        app.Start();
        app.StepSeconds(2);
        EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("broken")));
        EXPECT_EQ(TakeNotes().back(), lastNote);
        EXPECT_TRUE(IsLoadingShown());
        EXPECT_FALSE(app.Entry().isInitialized);
    }
}

TEST(Injection, FillsFieldsByTheirExactClass) {
    ShellHarness app(Scenario(R"("rules": {})"));
    app.Launch();
    const Stage& stage = CurrentStage();
    EXPECT_EQ(stage.saveData.Get(), &app.Save());
    EXPECT_EQ(stage.touch, &app.Utility<TouchUtility>());
    EXPECT_EQ(stage.sameTouch, stage.touch);
    EXPECT_FALSE(stage.anyUtility);
    EXPECT_TRUE(stage.houseRules);
    EXPECT_FALSE(stage.rules);

    const DefaultMasterDataContainer container(app.Entry().coreSettings->masterDatas());
    // Asked for the base class, the container does answer with the derived data, unlike the
    // injected field above.
    EXPECT_EQ(container.GetData<Rules>().Get(), stage.houseRules.Get());
    EXPECT_THAT(container.allImplementedMasterTypes(), ElementsAre(&TypeOf<HouseRules>()));
}

TEST(Injection, LeavesTheScenesOwnSaveDataAndReinitializesOnRequest) {
    ShellHarness app(Scenario(R"("saveData": {}, "autoHideLoadingCanvas": false)"));
    app.Launch();
    // The scene gave the stage save data of its own, and injection must not replace it.
    EXPECT_NE(CurrentStage().saveData.Get(), &app.Save());
    EXPECT_TRUE(IsLoadingShown());

    TakeNotes();
    // Without a utility the task is finished at once; with one, only that utility is set up again.
    EXPECT_FALSE(CurrentStage().fncReinitializeUtility(nullptr).IsPending());
    app.Run(CurrentStage().fncReinitializeUtility(&app.Utility<Witness>()));
    EXPECT_THAT(TakeNotes(), ElementsAre("utility"));
}

TEST(SceneChange, RunsBehindTheLoadingCanvasAndLeavesNothingOfTheOldScene) {
    ShellHarness app(Scenario());
    app.Launch();
    // The Ref must become empty when the old scene goes, which shows that nothing keeps the stage
    // alive.
    const Ref<Stage> first = CurrentStage();
    EXPECT_EQ(first->model().updates, 0);
    app.Step(3);
    TakeNotes();

    first->onChangeScene({"Second"});
    app.Step(3);
    EXPECT_TRUE(IsLoadingShown());
    // Three updates came before the change and none in the three frames after it, so updating
    // stops as soon as the change is asked for.
    EXPECT_EQ(first->model().updates, 3);

    ASSERT_TRUE(app.StepUntil([] { return !IsLoadingShown(); }));
    EXPECT_FALSE(first);
    // The first stage had subscribed to touches as well. A single note from "second" shows that
    // its subscription went with it.
    app.Tap({100, 100});
    EXPECT_THAT(TakeNotes(), ElementsAre("disposed", "setup", "debug", "initialized", "loaded", "touch in second"));
    EXPECT_GT(CurrentStage().model().updates, 0);
}

TEST(SceneChange, APresenterThatLeavesDuringItsSetUpIsNotResumed) {
    ShellHarness app(Scenario(R"("leavesFor": "Second", "autoShowLoadingCanvas": false)"));
    app.Launch();
    EXPECT_EQ(CurrentStage().gameObject->name, "second");
    // Two stages began their set up, but only the second may report that it is initialized.
    EXPECT_THAT(TakeNotes(), Contains("initialized").Times(1));
}

TEST(Haptics, PatternsDependOnTheKindAndTheDevice) {
    ShellHarness app;
    for (const int level : {28, 27}) {
        app.device.apiLevel = level;
        for (const HapticsType type : Enumerators(HapticsType())) app.Utility<HapticsUtility>().Vibrate(type);
    }
    // The patterns for level 28 come first, then those for level 27, which have the same shapes
    // with shorter pulses.
    const std::vector<std::vector<int>> expected{{0, 40}, {0, 60}, {0, 60, 50, 60}, {0, 10}, {0, 20}, {0, 20, 50, 20}};
    EXPECT_EQ(app.device.vibrations, expected);
}

} // namespace
} // namespace Venmora
