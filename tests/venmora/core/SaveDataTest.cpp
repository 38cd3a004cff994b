/*
 * Checks how progress is written to SaveData.dat and read back, mostly through whole launches of
 * the app. A test quits, puts a text or something else in place of the save, launches again and
 * compares the records, the reported errors and the files left beside it. A save that cannot be
 * read whole is kept under a name ending in ".bad", with a number added when that name is taken.
 * Writing goes on apart from the game, so a test has to call FinishWriting or quit before it looks
 * at the file.
 */
#include "engine/base/Time.h"
#include "engine/platform/Files.h"
#include "engine/scene/Register.h"
#include "support/Faulty.h"
#include "support/ShellHarness.h"
#include "venmora/core/records/LoginInfoRecord.h"
#include "venmora/core/records/PlayTimeRecord.h"
#include "venmora/outgame/item/CurrencyModel.h"
#include "venmora/outgame/item/ItemSaveData.h"

#include <sys/stat.h>

#include <ranges>

namespace Venmora {

// Stands outside the unnamed namespace below; its kind in the file is "Venmora.PriceRecord".
struct PriceRecord : ISaveData {
    Asset<CurrencyModel> currency;

    REFLECT(PriceRecord, ISaveData, currency)
};

// Reading its field raises an error in the code, not in the text, even though the JSON is well
// formed.
struct FaultyRecord : ISaveData {
    Engine::Faulty faulty;

    REFLECT(FaultyRecord, ISaveData, faulty)
};

namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;
using testing::UnorderedElementsAre;

// The value goes in as it is, without quotes, so it must be valid JSON by itself.
std::string PlayTimeRecord(std::string_view playTime) {
    return fmt::format(R"({{"recordType":"Venmora.Core.PlayTimeSaveData","recordData":{{"playTime":{}}}}})", playTime);
}

// 120 tokens.
const std::string ItemRecord = R"({"recordType":"Venmora.OutGame.Item.ItemSaveData","recordData":)"
                               R"({"currencies":{"elementList":[{"key":"token","value":120}]}}})";

// The records are pasted in unchecked, which lets a test put a broken piece between whole ones.
std::string FileOf(std::string_view records) {
    return fmt::format(R"({{"saveDatas":[{}]}})", records);
}

class SaveDataTest : public testing::Test, public ShellHarness {
protected:
    // Quitting writes the save, so the text may be replaced only after it; the other way round it
    // would be overwritten.
    void RelaunchWith(std::string_view text) {
        Quit();
        ReplaceFile(path, text);
        Launch();
    }

    // The names come in the order of the list, which is also the order in the file.
    static std::vector<std::string> Kinds() {
        std::vector<std::string> names;
        for (const auto& record : Save().saveDatas) names.push_back(TypeRegistry::InstanceOf(*record).type->name);
        return names;
    }

    // Looks the record up at each call, so it stays right after a relaunch or a reset has replaced
    // the record.
    static int& PlayTime() { return Saved<PlayTimeSaveData>().playTime; }

    const fs::path path = DataFolder() / "SaveData.dat";
};

TEST_F(SaveDataTest, WritesTaggedRecordsInCompactJsonAndReadsThemBackExactly) {
    Saved<ItemSaveData>().currencies.Add("token", 120);
    // Far beyond 2 to the power of 53, so a detour through a double would change the last digits.
    Saved<LoginInfoSaveData>().currentLoginTimeBinary = -8584963178712345677;
    PlayTime() = 7;
    Relaunch();

    // This is what quitting wrote. The launch after it has changed the login record in memory but
    // not yet the file.
    EXPECT_EQ(ReadFile(path), FileOf(R"({"recordType":"Venmora.OutGame.Item.ItemSaveData","recordData":{)"
                                     R"("currencies":{"elementList":[{"key":"token","value":120}]},)"
                                     R"("inventoryItems":{"elementList":[]}}},)"
                                     R"({"recordType":"Venmora.ECS.LoginInfoSaveData","recordData":{)"
                                     R"("lastLoginTimeBinary":0,"currentLoginTimeBinary":-8584963178712345677}},)" +
                                     PlayTimeRecord("7")));
    // Each launch moves the current login time to the last one and sets a new current one.
    EXPECT_EQ(Saved<LoginInfoSaveData>().lastLoginTimeBinary, -8584963178712345677);
    EXPECT_GT(Saved<LoginInfoSaveData>().currentLoginTimeBinary, 0);
    EXPECT_EQ(Saved<ItemSaveData>().currencies["token"], 120);
}

// Each element of the file that is no record, and each part of a record that cannot be read, costs that part alone: the
// rest loads as written, each fault is one line that says where it is, and the file is kept as it was.
TEST_F(SaveDataTest, APieceThatCannotBeReadCostsOnlyThatPiece) {
    const std::string login = R"({"recordType":"Venmora.ECS.LoginInfoSaveData")";
    struct Case {
        std::string name;
        std::string records; // after a play time of 40
        std::string fault;   // none when the file is whole
        // The expected count. At 120 the loop also adds ItemRecord to the file; a case with
        // another number must bring an item record itself.
        int tokens = 120;
    };
    // The play time is record 0, so the piece under test is saveDatas[1] in the messages.
    const std::vector<Case> cases{
        {"null", "null", ""},
        {"an empty object", "{}", "saveDatas[1]: expected a record"},
        {"a number", "3", "saveDatas[1]: expected an object"},
        {"a text", R"("PlayTimeSaveData")", "saveDatas[1]: expected an object"},
        {"an unknown kind", R"({"recordType":"Gone.Record","recordData":{}})", "no record of the kind Gone.Record"},
        {"the container", R"({"recordType":"Venmora.Core.SaveData"})", "no record of the kind Venmora.Core.SaveData"},
        {"null data", login + R"(,"recordData":null})", "saveDatas[1].recordData: expected an object"},
        {"no data", login + "}", "saveDatas[1]: the record has no recordData"},
        {"a member of the wrong kind", login + R"(,"recordData":{"lastLoginTimeBinary":"now"}})",
         "saveDatas[1].recordData.lastLoginTimeBinary: expected a whole number"},
        {"an entry of the wrong kind",
         R"({"recordType":"Venmora.OutGame.Item.ItemSaveData","recordData":{"currencies":{"elementList":)"
         R"([{"key":"wood","value":"lots"},{"key":"token","value":7}]}}})",
         "saveDatas[1].recordData.currencies.elementList[0].value: expected a whole number", 7},
        {"a second record of a kind", PlayTimeRecord("50"), "left out 1 record of a kind read already"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const std::string text =
            FileOf(PlayTimeRecord("40") + "," + each.records + (each.tokens == 120 ? "," + ItemRecord : ""));
        RelaunchWith(text);
        const std::vector<std::string> errors = TakeErrors();
        // All three kinds are there whatever the file lacked, since a missing one is made with its
        // defaults.
        EXPECT_THAT(Kinds(), UnorderedElementsAre("PlayTimeSaveData", "ItemSaveData", "LoginInfoSaveData"));
        EXPECT_EQ(PlayTime(), 40);
        EXPECT_EQ(Saved<ItemSaveData>().currencies["token"], each.tokens);
        EXPECT_EQ(Saved<ItemSaveData>().currencies["wood"], 0);

        const fs::path kept = path.string() + ".bad";
        // A null among the records counts as nothing there: no error, and no copy is kept.
        if (each.fault.empty()) {
            EXPECT_THAT(errors, IsEmpty());
            EXPECT_FALSE(fs::exists(kept));
            continue;
        }
        EXPECT_THAT(errors, ElementsAre(AllOf(StartsWith("SaveData.dat: "), HasSubstr(each.fault))));
        EXPECT_THAT(Logged(LogLevel::Warning), Contains(EndsWith("kept as " + kept.string())));
        EXPECT_EQ(ReadFile(kept), text);
        // Until now the file still holds the damaged text. Saving replaces it with the records in
        // memory.
        Save().TrySave();
        Save().FinishWriting();
        const std::string saved = ReadFile(path);
        // Splitting gives one piece more than there are matches, so four pieces mean three
        // records.
        EXPECT_EQ(std::ranges::distance(std::views::split(saved, std::string_view("recordType"))), 4)
            << "one record of each kind is written: " << saved;
        // Frees the name, or the copy of the next case would go to ".bad.1".
        fs::remove(kept);
    }
    // Asked for its own type, the container answers with itself.
    EXPECT_EQ(Save().GetSaveData<SaveData>().get(), &Save());
}

// Of thousands of faults, only the first few are told one by one.
TEST_F(SaveDataTest, ManyFaultsAreToldInAFewLines) {
    std::string records = PlayTimeRecord("40");
    for (int i = 0; i < 1000; ++i) records += R"(,7)";
    RelaunchWith(FileOf(records));
    // Ten faults get a line each and an eleventh line counts the other 990.
    EXPECT_THAT(TakeErrors(), AllOf(SizeIs(11), Contains("990 more pieces of the save file could not be read")));
    EXPECT_EQ(PlayTime(), 40);
}

// A file cut short, or broken by a number or a depth that nothing can read, keeps what it held whole before the break,
// and is kept aside once, however often it is met before a save replaces it.
TEST_F(SaveDataTest, ASaveThatBreaksOffKeepsTheRecordsReadWholeBeforeTheBreak) {
    const std::string before = R"({"saveDatas":[)" + PlayTimeRecord("40") + "," + ItemRecord + ",";
    // Ends where the value is due, so each text below can break at that point.
    const std::string login = R"({"recordType":"Venmora.ECS.LoginInfoSaveData","recordData":{"lastLoginTimeBinary":)";
    const fs::path kept = path.string() + ".bad";
    // The text ends within a number, then holds a number too large for a double, then lists nested
    // 300 deep.
    for (const std::string& text : {before + login + "12", before + login + "1e400}}]}",
                                    before + login + std::string(300, '[') + std::string(300, ']') + "}}]}"}) {
        SCOPED_TRACE(text.substr(before.size()).substr(0, 80));
        // The second start meets the same text and finds an equal copy, so it makes no ".bad.1".
        for (int start = 0; start < 2; ++start) {
            RelaunchWith(text);
            EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("SaveData.dat: the text breaks off after 2 records")));
            EXPECT_EQ(PlayTime(), 40);
            EXPECT_EQ(Saved<ItemSaveData>().currencies["token"], 120);
            // The login record was only partly read at the break and nothing of it may be applied.
            EXPECT_EQ(Saved<LoginInfoSaveData>().lastLoginTimeBinary, 0);
            EXPECT_THAT(Logged(LogLevel::Warning),
                        Contains(EndsWith("kept as " + kept.string() + (start == 0 ? "" : " already"))));
            // Loading does not write: the broken text stays in place until the next save.
            EXPECT_EQ(ReadFile(path), text);
        }
        EXPECT_EQ(ReadFile(kept), text);
        EXPECT_FALSE(fs::exists(path.string() + ".bad.1"));
        fs::remove(kept);
    }
}

// A link in the way is no copy of the save, even one to the save itself.
TEST_F(SaveDataTest, ALinkWhereTheFileWouldBeKeptIsPassedBy) {
    const fs::path kept = path.string() + ".bad";
    // The first text is malformed from its start and the second has one bad element, so both ways
    // of failing meet the link.
    for (const std::string& text : {std::string("["), FileOf(PlayTimeRecord("40") + ",3")}) {
        SCOPED_TRACE(text);
        Quit();
        ReplaceFile(path, text);
        // A relative target is resolved from the link's own folder, so the bare file name leads to
        // the save. Read through the link, the contents would look like a copy made already.
        fs::create_symlink(path.filename(), kept);
        Launch();
        EXPECT_THAT(TakeErrors(), SizeIs(1));
        EXPECT_EQ(ReadFile(path.string() + ".bad.1"), text);
        fs::remove(kept);
        fs::remove(path.string() + ".bad.1");
    }
}

TEST_F(SaveDataTest, AMalformedFileIsKeptAsideAndNothingOfItIsApplied) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {".bad", FileOf(PlayTimeRecord("40")).substr(0, 60)},
        {".bad.1", "[" + FileOf(PlayTimeRecord("40")) + "]"},
        {".bad.2", R"({"saveDatas":3})"},
        {".bad.3", ""},
    };
    for (const auto& [suffix, text] : cases) {
        // Each text differs from the copies kept so far, so it gets the next free suffix.
        RelaunchWith(text);
        EXPECT_THAT(TakeErrors(), SizeIs(1)) << text;
        EXPECT_THAT(Logged(LogLevel::Warning), Contains(EndsWith("SaveData.dat" + suffix)));
        EXPECT_EQ(PlayTime(), 0);
    }
    // Looks at all the copies at the end, to see that a later one did not overwrite an earlier
    // one.
    Quit();
    for (const auto& [suffix, text] : cases) EXPECT_EQ(ReadFile(path.string() + suffix), text);
}

// What stands in place of the save and is no ordinary file, a pipe or a folder, is kept aside: the start goes on at
// once, and the game saves and loads again.
TEST_F(SaveDataTest, WhatIsNoFileInPlaceOfTheSaveIsKeptAsideAndTheGamePlays) {
    Quit();
    fs::remove(path);
    // Opening a pipe to read waits until somebody writes to it, so the load has to look at the
    // kind of file first or the launch would hang.
    ASSERT_EQ(mkfifo(path.c_str(), S_IRUSR | S_IWUSR), 0);
    Launch();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("it is no ordinary file")));
    EXPECT_TRUE(fs::is_fifo(path.string() + ".bad"));

    Quit();
    fs::remove(path);
    // The folder is not empty, which shows that it is moved aside with its contents.
    fs::create_directories(path / "inside");
    Launch();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("it is no ordinary file")));
    EXPECT_TRUE(fs::is_directory(path.string() + ".bad.1/inside"));
    // With the folder out of the way the path is free again, and a value must survive a save and a
    // load.
    PlayTime() = 6;
    Relaunch();
    EXPECT_EQ(PlayTime(), 6);
}

TEST_F(SaveDataTest, AFailedWriteIsReportedLeavesTheOldFileAndDoesNotHoldUpQuitting) {
    // Each write has a temporary file of its own, so what stands where one once went is no obstacle.
    fs::create_directory(path.string() + ".tmp");
    PlayTime() = 1;
    EXPECT_TRUE(Save().TrySave());
    Save().FinishWriting();
    const std::string good = ReadFile(path);
    EXPECT_THAT(good, HasSubstr(PlayTimeRecord("1")));

    const fs::path away = DataFolder().string() + ".away";
    // With the whole folder gone, no file can be created at the save's path.
    fs::rename(DataFolder(), away);
    PlayTime() = 2;
    // True means only that the snapshot was taken for writing. The failure is known later and
    // reported in a following step.
    EXPECT_TRUE(Save().TrySave());
    Save().FinishWriting();
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cannot write")));
    // Quitting tries to save once more and fails once more, which gives a second report.
    Quit();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cannot write")));
    fs::rename(away, DataFolder());
    EXPECT_EQ(ReadFile(path), good);
}

TEST_F(SaveDataTest, TheLatestOfManySnapshotsEndsInTheFile) {
    // The record itself is the counter. It ends at 201 in memory while the last snapshot was taken
    // at 200, so the file shows that a snapshot holds the values of its own moment.
    for (PlayTime() = 1; PlayTime() <= 200; ++PlayTime()) Save().TrySave();
    Save().FinishWriting();
    EXPECT_THAT(ReadFile(path), HasSubstr(PlayTimeRecord("200")));
}

TEST_F(SaveDataTest, ResetsReplaceTheRecordAtTheEndOfTheList) {
    // Keeps the old record alive past the reset, to show below that it is replaced by a new one
    // and not changed.
    const auto old = Save().GetSaveData<ItemSaveData>();
    old->currencies.elementList = {{"wood", 5}, {"token", 2}};
    PlayTime() = 9;

    // With true, a reset keeps what the record wants to persist. This record has no such part, so
    // the reset is refused and 9 stays.
    Save().ResetSaveData<PlayTimeSaveData>(true);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("is not IPersistentSaveData")));
    EXPECT_EQ(PlayTime(), 9);

    Save().ResetSaveData<PlayTimeSaveData>(false);
    Save().ResetSaveData<ItemSaveData>(true);
    // A reset record goes to the end of the list: first the play time, then the items, which
    // leaves the login record in front.
    EXPECT_THAT(Kinds(), ElementsAre("LoginInfoSaveData", "PlayTimeSaveData", "ItemSaveData"));
    EXPECT_EQ(PlayTime(), 0);
    // The reset with true drops the wood and carries the tokens over.
    EXPECT_THAT(Saved<ItemSaveData>().currencies.elementList, ElementsAre(FieldsAre("token", 2)));
    EXPECT_EQ(old->currencies["wood"], 5);
}

TEST_F(SaveDataTest, SavesEveryFiveSecondsEvenWhilePausedAndOnQuittingButNotOnFocusLoss) {
    // The five seconds must be counted in real time, or a paused game would not save.
    Time::SetScale(0);
    PlayTime() = 3;
    // While saving is periodic, losing the focus writes nothing: after four seconds there is still
    // no file.
    device.Focus(false);
    StepSeconds(4);
    Save().FinishWriting();
    EXPECT_FALSE(fs::exists(path));

    StepSeconds(1);
    Save().FinishWriting();
    // Still 3, because play time does not grow while the game is paused.
    EXPECT_THAT(ReadFile(path), HasSubstr(PlayTimeRecord("3")));

    Time::SetScale(1);
    // Two seconds of play bring 3 to 5. The next periodic save is not due yet, so it is quitting
    // that writes the 5.
    StepSeconds(2);
    Quit();
    EXPECT_THAT(ReadFile(path), HasSubstr(PlayTimeRecord("5")));
}

TEST_F(SaveDataTest, OnlyATrueFirstBootDeletesTheSave) {
    const fs::path preferences = DataFolder() / "Preferences.json";
    // A kill writes no save, so the file put here next is what the launch finds.
    Kill();
    ReplaceFile(path, FileOf(PlayTimeRecord("40")));
    Launch();
    EXPECT_EQ(PlayTime(), 40) << "after a kill";

    Kill();
    // Cut off in the middle of a key. Preferences that exist but cannot be read do not count as a
    // first boot.
    ReplaceFile(preferences, "{\"FirstBo");
    Launch();
    EXPECT_EQ(PlayTime(), 40) << "with unreadable preferences";

    Kill();
    // With no preferences at all the launch is a first boot, and the old save is deleted.
    fs::remove(preferences);
    Launch();
    EXPECT_EQ(PlayTime(), 0);
    EXPECT_FALSE(fs::exists(path));
}

TEST(SaveTriggers, WithoutPeriodicSavingFocusLossSavesOnceStartUpIsOver) {
    ShellHarness app(
        {.files = {{"CoreSettings.json", ShellHarness::Settings(R"("regularySave": false)")}}, .start = false});
    const fs::path path = app.DataFolder() / "SaveData.dat";
    app.Start();
    app.Step(4);
    // Focus is lost while start up is still going on, which must not write a save.
    app.device.Focus(false);
    app.WaitForStartUp();
    app.device.Focus(true);
    // Longer than the period of five seconds, to show that no periodic save comes.
    app.StepSeconds(6);
    app.Relaunch();
    // The quit within the relaunch wrote nothing either.
    EXPECT_FALSE(fs::exists(path));

    app.device.Focus(false);
    app.Step();
    app.Quit();
    EXPECT_TRUE(fs::exists(path));
}

TEST(SavedItems, AGamesRecordComesFirstAndNamesItemsByTheirId) {
    ShellHarness app({
        .game = {.registerTypes = [](TypeRegistry& types) { types.Add<PriceRecord>(); }},
        .files = {{"CoreSettings.json", ShellHarness::Settings(R"("itemFolder": "goods")")},
                  {"goods/Money.json", R"({"$type": "CurrencyModel", "$assets": {"Pearl": {"id": "pearl"}}})"}},
    });
    // The asset is a part of Money.json, but the file stores only its id, "pearl". Loading finds
    // it again among the items of the folder "goods".
    app.Saved<PriceRecord>().currency = Assets::Load<CurrencyModel>("goods/Money#Pearl");
    app.Relaunch();

    EXPECT_THAT(ReadFile(SaveData::FilePath()),
                StartsWith(R"({"saveDatas":[{"recordType":"Venmora.PriceRecord","recordData":{"currency":"pearl"}})"));
    EXPECT_EQ(app.Saved<PriceRecord>().currency->address, "goods/Money#Pearl");
}

// A fault of the game is no fault of the file: the file stays, and is kept beside for when the game is mended.
TEST(SaveFaults, AFaultOfTheCodeThatReadsCostsOnlyTheRecordInWhichItWasMet) {
    ShellHarness app({.game = {.registerTypes = [](TypeRegistry& types) { types.Add<FaultyRecord>(); }}});
    // The faulty record stands in the middle, so one record before it and one after it show that
    // the rest still loads.
    const std::string text = FileOf(
        PlayTimeRecord("40") + R"(,{"recordType":"Venmora.FaultyRecord","recordData":{"faulty":0}},)" + ItemRecord);
    const fs::path file = app.DataFolder() / SaveData::FILENAME;
    app.Quit();
    ReplaceFile(file, text);
    app.Launch();
    EXPECT_THAT(app.TakeErrors(),
                ElementsAre(AllOf(StartsWith("SaveData.dat: saveDatas[1]: the game could not read it: "),
                                  HasSubstr("vector"))));
    EXPECT_EQ(app.Saved<PlayTimeSaveData>().playTime, 40);
    EXPECT_EQ(app.Saved<ItemSaveData>().currencies["token"], 120);
    EXPECT_EQ(ReadFile(file), text);
    EXPECT_EQ(ReadFile(file.string() + ".bad"), text);
}

TEST(PlayTime, ALongFrameIsCountedASecondAtATime) {
    const ShellHarness app;
    PlayTimeCounter& counter = PlayTimeCounter::Init();
    // Gives the counter a record of its own, starting from 0.
    counter.saveData = std::make_shared<PlayTimeSaveData>();
    std::vector<int> seconds;
    // At most one second is counted per call and the rest is carried over. 2.5 counts one and
    // leaves 1.5; 0.01 makes 1.51, counts the second and leaves 0.51; 0.01 makes 0.52 and counts
    // none; 0.5 makes 1.02 and counts the third.
    for (const float deltaTime : {2.5f, 0.01f, 0.01f, 0.5f}) {
        counter.CountPlayTime(deltaTime);
        seconds.push_back(counter.saveData->playTime);
    }
    EXPECT_THAT(seconds, ElementsAre(1, 2, 2, 3));
}

} // namespace
} // namespace Venmora
