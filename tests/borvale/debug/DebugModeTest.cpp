/*
 * Drives the debug overlay as a developer would: hold the corner, enter the password, open the
 * menu, tap commands. A loopback server plays the remote sheet service, and the settings file
 * given to the harness points the game at it. The password travels encrypted, so the server's
 * answer and the settings must use the two halves of one key pair. The last test uses the same
 * service for remote master data, where a load method may replace a shipped asset.
 */
#include "borvale/data/assets/BV_ResourceData.h"
#include "borvale/data/assets/SoundDefinition.h"
#include "borvale/data/components/ExplosiveComponent.h"
#include "borvale/debug/DebugCommands.h"
#include "borvale/flow/BorvaleGame.h"
#include "borvale/support/GameTest.h"
#include "borvale/upgrades/InventoryViewCanvas.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "engine/scene/Register.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/RectTransform.h"
#include "support/loopback/LoopbackServer.h"
#include "venmora/debugger/Cryptography.h"
#include "venmora/debugger/DebugMenuWidgets.h"
#include "venmora/debugger/DebugUI.h"
#include "venmora/debugger/ErrorHandlingUI.h"
#include "venmora/debugger/GameStatusUI.h"
#include "venmora/debugger/remote/ARemoteLoadMethod.h"
#include "venmora/debugger/remote/MasterDataRemoteLoader.h"
#include "venmora/ecs/entity/EntityComponent.h"
#include "venmora/ecs/system/Canvases.h"
#include "venmora/outgame/item/InventoryView.h"

#include <thread>

namespace Borvale {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Answer = LoopbackServer::Answer;

// Made once and shared, so the public key that encrypts an answer always matches the private key
// in the settings.
const Rsa::KeyPair& Keys() {
    static const Rsa::KeyPair keys = Cryptography::CreateRSAKey();
    return keys;
}

// One CSV row: the encrypted password in quotes, then an empty cell.
Answer SheetWith(std::string_view password) {
    return {.body = '"' + Cryptography::Encrypt(Keys().publicKey, password) + "\",\"\"\n"};
}

// Adds the settings to whatever files the setup already has. The two-second timeout matters to the
// test of failed checks, where one answer takes three seconds.
GameTest::Setup Configured(const std::string& service, GameTest::Setup setup = {}) {
    setup.harness.files["private/DebugAccess.json"] =
        fmt::format(R"({{"$type": "DebugAccess", "serviceAddress": "{}", "timeoutSeconds": 2,
                        "DEBUGSYSTEM_LOGINPASS_SHEETID": "doc", "PRIVATE_KEY": "{}"}})",
                    service, Keys().privateKey);
    return setup;
}

// The game, and a developer's hands on its overlay.
struct Developer : GameTest {
    explicit Developer(const Setup& setup) : GameTest(setup) { device.usesMouse = true; }

    static GameObject& Overlay(std::string_view path) {
        return *Ref(Scenes::FindComponent<DebugUI>()->gameObject->Find(path));
    }
    static std::string TextAt(std::string_view path) { return Overlay(path).RequireComponent<Text>().GetText(); }
    // The menu button's own active flag serves as the sign that the mode is on.
    static bool IsInDebugMode() { return Overlay("MenuButton").IsActiveSelf(); }

    // Finds a command by its exact label, line breaks included, and returns the control inside it,
    // which can be tapped or, for a text field, typed into. Hidden commands are found too, unlike
    // in ShownCommands.
    static GameObject& Widget(std::string_view label) {
        for (const auto& widget : Overlay("Commands/List/Content").Children())
            if (widget->RequireComponent<ADebugMenuUtils>().text->GetText() == label)
                return *widget->GetComponentInChildren<Selectable>()->gameObject;
        Fail("No command is called {}", label);
    }

    static std::vector<std::string> ShownCommands() {
        std::vector<std::string> labels;
        for (const auto& widget : Overlay("Commands/List/Content").Children())
            if (widget->IsActiveSelf()) labels.push_back(widget->RequireComponent<ADebugMenuUtils>().text->GetText());
        return labels;
    }

    void HoldCorner(double seconds) {
        device.Down(Overlay("Corner").RequireComponent<RectTransform>().ScreenRect().Center());
        StepSeconds(seconds);
        device.Up();
        // One more frame lets the game handle the release before the caller looks at the result.
        Step();
    }

    // Empties the field through the keyboard before typing. It sends one Backspace for each byte
    // of the old text, which is enough for any text, as a character takes at least one byte.
    void Type(GameObject& field, const std::string& text) {
        Tap(field);
        for (size_t i = field.RequireComponent<InputField>().GetText().size(); i > 0; --i)
            device.Type(EditKey::Backspace);
        device.Type(text);
        Step(2);
    }

    void Submit(const std::string& password) {
        Type(Overlay("Password/Input"), password);
        Tap(Overlay("Password/Submit"));
        // The tests read the info text right after this, so the answer has to be handled within
        // these frames.
        Step(5);
    }

    // Needs a server that answers with the password "open". The password panel is closed before
    // the menu button is tapped.
    void OpenMenu() {
        HoldCorner(10.1);
        Submit("open");
        Tap(Overlay("Password/Cancel"));
        Tap(Overlay("MenuButton"));
        StepSeconds(2);
    }
};

TEST(DebugMode, OpensOnlyAfterTheWholeHoldAndTheRightPassword) {
    const LoopbackServer server([](const std::string& target) {
        // Matching the full target checks the request as well: "doc" comes from the settings, and
        // any other address gets a 404.
        return target == "/spreadsheets/d/doc/gviz/tq?tqx=out:csv&sheet=sheet" ? SheetWith("Open") : Answer{404};
    });
    Developer game(Configured(server.Address()));
    // Two holds of 9.8 seconds add up to more than the 10.1 that is enough, so the count must
    // start again after a release.
    game.HoldCorner(9.8);
    game.HoldCorner(9.8);
    // A paused game does not count the hold.
    Time::SetScale(0);
    game.HoldCorner(10.1);
    Time::SetScale(1);
    EXPECT_FALSE(game.Overlay("Password").IsActiveSelf());
    game.HoldCorner(10.1);

    // The sheet says "Open", so this attempt also shows that case matters.
    game.Submit("open");
    EXPECT_EQ(game.TextAt("Password/Info"), "Invalid Password.");
    EXPECT_FALSE(game.IsInDebugMode());
    game.Submit("Open");
    EXPECT_EQ(game.TextAt("Password/Info"), "Complete!");
    EXPECT_TRUE(game.IsInDebugMode());
    EXPECT_THAT(game.Logged(LogLevel::Info), testing::Contains("DEBUGMODE START"));
}

TEST(DebugMode, HasNoWayInWithoutSettingsAndNeverQuotesBrokenOnes) {
    {
        // The JSON breaks off inside the key. ElementsAre compares the whole message, so a
        // parser's quotation of the text would fail the test. The scope ends this game before the
        // next one starts.
        Developer game({.harness = {.files = {{"private/DebugAccess.json", R"({"PRIVATE_KEY": "secret)"}}}});
        EXPECT_THAT(game.TakeErrors(), ElementsAre("private/DebugAccess.json cannot be read"));
        game.HoldCorner(10.1);
        EXPECT_FALSE(game.Overlay("Password").IsActiveSelf());
    }
    // Nor does a test find the settings of the developer who runs it.
    Developer game({});
    EXPECT_FALSE(game.Overlay("Corner").IsActiveSelf());
    game.HoldCorner(10.1);
    EXPECT_FALSE(game.Overlay("Password").IsActiveSelf());
}

TEST(DebugMode, EveryFailedCheckIsOneLoggedErrorAndNoWayIn) {
    // In turn: a missing page, an empty body, text that cannot be decoded, a password encrypted
    // for another key, and an answer that comes after the timeout. The last two carry the empty
    // password, which is what gets submitted, so they would match if the check let them through.
    const std::function<Answer()> failures[] = {
        [] { return Answer{404}; },
        [] { return Answer{}; },
        [] { return Answer{.body = "\"not Base64!\""}; },
        [] { return Answer{.body = Cryptography::Encrypt(Rsa::GenerateKeys(1024).publicKey, "")}; },
        [] { return std::this_thread::sleep_for(std::chrono::seconds(3)), SheetWith(""); },
    };
    // Atomic because the server may answer on another thread. Each attempt must send a single
    // request, or the index would run past the list.
    std::atomic<size_t> next = 0;
    // Held in an optional so that it can be shut down while the game keeps its address.
    std::optional<LoopbackServer> server(std::in_place, [&](const std::string&) { return failures[next++](); });
    Developer game(Configured(server->Address()));
    game.HoldCorner(10.1);
    for (size_t i = 0; i <= std::size(failures); ++i) {
        // The last attempt finds nobody there.
        if (i == std::size(failures)) server.reset();
        game.Submit("");
        EXPECT_EQ(game.TakeErrors().size(), 1) << i;
        // The text stays as it was while waiting: a failed check is reported neither as a wrong
        // password nor as success.
        EXPECT_EQ(game.TextAt("Password/Info"), "Loading...");
        EXPECT_FALSE(game.IsInDebugMode());
    }
}

TEST(DebugMode, EachCommandTakesEffect) {
    const LoopbackServer server([](const std::string&) { return SheetWith("open"); });
    Developer game(Configured(server.Address(), {.hasQuests = true}));
    game.OpenMenu();
    EXPECT_EQ(game.ShownCommands().size(), 8);

    game.Tap(game.Widget("Add 1000\nAllCurrency"));
    EXPECT_EQ(game.Amount("ore"), 1000);
    EXPECT_EQ(game.Amount("token"), 2000);
    game.Tap(game.Widget("TNT +1"));
    EXPECT_EQ(game.Amount("tnt"), 1);
    game.Tap(game.Widget("ItemSpawn\nImmediately"));
    // With the last spawn set to the lowest float, any waiting time counts as over.
    EXPECT_EQ(game.Main().gameStat.randomItemSpawnLastTime, std::numeric_limits<float>::lowest());
    game.Tap(game.Widget("InventoryView"));
    EXPECT_TRUE(game.Main().canvases->inventoryViewCanvas->inventoryView->gameObject->IsActiveInHierarchy());

    game.Tap(game.Widget("Quest\nForceClear"));
    // The quest moves on over the following frames, so the change is waited for.
    EXPECT_TRUE(game.StepUntil([&] { return game.Record().tutorialQuestSaveData->tutorialQuestProgress == 1; }));

    // Spawns a fresh explosive on each call and announces it through the hub before reading the
    // radius, so the result reflects the setting of that moment.
    const auto blastRadius = [&] {
        Entity& dynamite = Instantiate(game.Main().bvResourceData->explosivePrefab).ToEntity();
        game.Hub().onSpawnedEntity(dynamite);
        return dynamite.Get<ExplosiveComponent>().radius;
    };
    game.Tap(game.Widget("TNT\nDebugPower"));
    EXPECT_EQ(blastRadius(), 30) << "powered";
    // The same command switches the power off again, and the radius falls from 30 back to 15.
    game.Tap(game.Widget("TNT\nDebugPower"));
    EXPECT_EQ(blastRadius(), 15) << "plain";

    // The first tap stops time and the second brings the scale back to 1, which the loop below
    // relies on.
    game.Tap(game.Widget("Stop\nGame"));
    EXPECT_EQ(Time::Scale(), 0);
    game.Tap(game.Widget("Stop\nGame"));
    // One value is negative, the other beyond the range of a 32-bit int. Each must cost one error
    // and leave the scale at 1.
    for (const char* refused : {"-2", "99999999999"}) {
        Guarded([&] { game.Widget("TimeScale").RequireComponent<InputField>().SetText(refused); });
        EXPECT_EQ(game.TakeErrors().size(), 1);
        EXPECT_EQ(Time::Scale(), 1);
        // Puts an accepted text back, so the next value starts from a valid field.
        game.Widget("TimeScale").RequireComponent<InputField>().SetText("1");
    }
    // Large, yet within a 32-bit int, and a float holds it exactly. The game must get through ten
    // frames at this scale.
    game.Type(game.Widget("TimeScale"), "2000000000");
    game.Step(10);
    EXPECT_EQ(Time::Scale(), 2e9f);

    EXPECT_THROW(game.Main().GetMasterSystemDebugCommand(DebugStatus_PlayTime()), Error);
    EXPECT_THROW(game.Main().GetPlayTimeSaveDataDebugCommand(game), Error);

    // Another scene offers only the commands that suit any scene, and no play time.
    game.Main().onChangeScene({"Story"});
    EXPECT_TRUE(game.StepUntil(
        [] { return Developer::ShownCommands() == std::vector<std::string>{"Stop\nGame", "TimeScale"}; }));
    // The play time is the last entry of the status panel.
    EXPECT_FALSE(game.Overlay("Status").Children().back()->IsActiveSelf());
}

TEST(DebugMode, ThePanelsListErrorsWithTheirTracesAndThePlayTime) {
    const LoopbackServer server([](const std::string&) { return SheetWith("open"); });
    Developer game(Configured(server.Address()));
    Log::Warning("not listed");
    // Six errors for five slots: the newest goes to the top and moves the others down, so E drops
    // off the end. The warning gets no slot.
    for (const char* message : {"A", "B", "C", "D", "E", "通貨が不足している"}) Log::Error("{}", message);
    // Clears the harness's own list; the panel must still show the errors when it is opened
    // afterwards.
    game.TakeErrors();
    game.OpenMenu();

    std::vector<std::string> slots;
    for (const auto& slot : game.Overlay("Errors/Slots").Children())
        slots.push_back(slot->RequireComponent<ErrorTopicButton>().text->GetText());
    EXPECT_THAT(slots, ElementsAre("通貨が不足している", "A", "B", "C", "D"));
    game.Tap(game.Overlay("Errors/Slots/0"));
    // The errors were logged in this test, so the trace has to name this file.
    EXPECT_THAT(game.TextAt("Errors/Trace/Body/Calls"), HasSubstr("DebugModeTest.cpp:"));

    const Text& playTime =
        *game.Overlay("Status").Children().back()->RequireComponent<GameStatusElementRoot>().valueText;
    const int before = std::stoi(playTime.GetText());
    game.StepSeconds(3);
    // The text gives whole seconds, so the difference may be off by one.
    EXPECT_NEAR(std::stoi(playTime.GetText()), before + 3, 1);
}

// Takes the volume from the second cell of the first row. Without rows it returns null, which
// leaves the shipped asset in use.
struct LoadSoundVolume : ARemoteLoadMethodOf<SoundDefinition> {
    // Static, because the test has no hold on the instance that the game uses. It keeps the rows
    // of the latest load, and is empty after a failed one.
    static inline std::optional<CSVTable> received;

    Asset<SoundDefinition> CreateRemoteData(const Asset<SoundDefinition>& base,
                                            const std::optional<CSVTable>& rows) const override {
        received = rows;
        if (!rows) return nullptr;
        // Works on a copy, so the base asset keeps its own volume.
        auto tuned = MakeAsset<SoundDefinition>(*base);
        tuned->defaultSettings.volumeMultiplier = std::stof(rows->at(0).at(1));
        return tuned;
    }
};

TEST(RemoteMasterData, ALoadMethodReplacesItsAssetAndAFailedOneChangesNothing) {
    const LoopbackServer server([](const std::string& target) {
        // The sheet "a b&c" must arrive escaped; a bare & would end the parameter early. The comma
        // at the end of the row makes an empty fourth cell.
        return target.ends_with("&sheet=a%20b%26c") ? Answer{.body = R"("volume","0.25",a"b"c,)"} : Answer{404};
    });
    Game withLoader = MakeGame();
    // The capture copies the shipped function before the assignment replaces it. A capture by
    // reference would make the new function call itself without end.
    withLoader.registerTypes = [shipped = withLoader.registerTypes](TypeRegistry& types) {
        shipped(types);
        types.Add<LoadSoundVolume>();
    };
    for (const auto& [sheet, volume] : {std::pair("a b&c", 0.25f), std::pair("missing", 1.0f)}) {
        std::string settings = ReadFile(ProgramFolder() / "assets/CoreSettings.json");
        // The new entry goes in front of an existing key and brings its own comma, so the JSON
        // stays valid. Without that key, insert would throw.
        settings.insert(settings.find("\"TouchUtility\""),
                        fmt::format(R"("MasterDataRemoteLoader": {{"remoteLoadSettings":
            {{"loadDataDefinitions": [{{"sheetName": "{}", "loadMethodName": "LoadSoundVolume"}}]}}}},)",
                                    sheet));
        GameTest game(Configured(server.Address(),
                                 {.harness = {.game = withLoader, .files = {{"CoreSettings.json", settings}}}}));
        EXPECT_EQ(game.Main().soundDefinition->defaultSettings.volumeMultiplier, volume);
        // Only a cell that the service has quoted loses its quotes.
        if (volume != 1) EXPECT_THAT(LoadSoundVolume::received->at(0), ElementsAre("volume", "0.25", "a\"b\"c", ""));
        // The missing sheet leaves the volume at 1 and must cost exactly one error.
        EXPECT_EQ(game.TakeErrors().size(), volume == 1 ? 1 : 0);
    }
}

} // namespace
} // namespace Borvale
