/*
 * Checks how the game's record is written, repaired on loading and carried into a new run. Two
 * tests go through the real save file, quitting the game first so that it is written; the third
 * works on a record in memory.
 */
#include "borvale/support/GameTest.h"
#include "engine/platform/Files.h"
#include "venmora/core/save/SaveData.h"

namespace Borvale {
namespace {

using testing::HasSubstr;

TEST(SaveRecord, TheBlockGridGrowsJustFarEnoughAndIsSavedAsNestedLists) {
    GameTest game({.blocks = {"~~~", "~.~", "~~~"}, .props = {"", " P"}});
    // Assigning an empty value clears the grid in place, so what is saved comes from the writes
    // below and not from the map.
    BlockSaveData& grid = game.Record().blockSaveData = {};
    grid[1][1][1] = {true, 5};
    grid[{1, 1, 0}].remainHealth = 2;
    // A negative index must throw and also leave the grid as it was, since the saved text below
    // shows no extra entry.
    EXPECT_THROW(grid[1][-1], Error);

    const std::filesystem::path file = SaveData::FilePath();
    game.Quit();
    std::string text = ReadFile(file);
    // Dropping blanks and line breaks frees the comparison from the file's layout.
    std::erase_if(text, [](char each) { return each == ' ' || each == '\n'; });
    EXPECT_THAT(text, HasSubstr(R"("recordType":"Borvale.BorvaleSaveData")"));
    // Writing at [1][1][1] makes two entries on each level it passes through. Index 0 of xs and of
    // ys stays an empty list, and the innermost list holds z 0 with health 2 and z 1 with health
    // 5.
    EXPECT_THAT(text, HasSubstr(R"("blockSaveData":{"xs":[{"ys":[]},{"ys":[{"zs":[]},{"zs":[)"
                                R"({"isDirty":false,"remainHealth":2},{"isDirty":true,"remainHealth":5}]}]}]})"));
}

// A member of the wrong kind in the game's record costs that member alone: the rest of the run is there again.
TEST(SaveRecord, AMemberThatCannotBeReadCostsThatMemberAlone) {
    GameTest game;
    game.Record().explosiveSaveData->isShowButton = true;
    game.Record().blockSaveData[2][3][0] = {true, 1};
    const std::filesystem::path file = SaveData::FilePath();
    game.Quit();
    std::string text = ReadFile(file);
    const std::string_view member = R"("positionSaveData":)";
    const size_t at = text.find(member);
    ASSERT_NE(at, std::string::npos);
    const size_t start = at + member.size();
    size_t end = start;
    // Finds the end of the member's object by counting braces. The test for end == start lets the
    // first brace in while the depth is still 0, and the loop stops just past its partner. The
    // brace must follow the colon directly, and no string inside may contain one.
    for (int depth = 0; end == start || depth > 0; ++end) depth += text[end] == '{' ? 1 : text[end] == '}' ? -1 : 0;
    // replace changes text itself, so text now equals the damaged file and can be compared with
    // the .bad copy at the end.
    ReplaceFile(file, text.replace(start, end - start, R"("here")"));

    game.Start();
    game.WaitUntilLoaded();
    EXPECT_THAT(game.TakeErrors(), testing::ElementsAre(HasSubstr("recordData.positionSaveData: expected an object")));
    EXPECT_TRUE(game.Record().explosiveSaveData->isShowButton);
    EXPECT_EQ(game.Record().blockSaveData[2][3][0].remainHealth, 1);
    EXPECT_EQ(ReadFile(file.string() + ".bad"), text);
}

TEST(SaveRecord, TheCopyForANewRunKeepsThePersistentPiecesAndSharesNone) {
    BorvaleSaveData old;
    old.tutorialQuestSaveData->tutorialQuestProgress = 4;
    old.tutorialQuestSaveData->currentQuestSaveData->progressCount = 2;
    *old.collectionSaveData = {true, {{"acorn", 3, 1}}};
    old.explosiveSaveData->isShowButton = true;
    old.commonTutorialSaveData->hasCompletedTutorial_Move = true;
    old.positionSaveData->playerPos = {};
    old.blockSaveData[0][0][0].isDirty = true;

    // The cast is unchecked and relies on the copy being a BorvaleSaveData again.
    const auto next = std::static_pointer_cast<BorvaleSaveData>(old.CopyWhilePreservingPersistentData());
    // Changing the old record after the copy shows up sharing: a shared quest would read 0 below,
    // and a shared collection would be empty.
    old.tutorialQuestSaveData->currentQuestSaveData->progressCount = 0;
    old.collectionSaveData->items.clear();

    EXPECT_EQ(next->tutorialQuestSaveData->tutorialQuestProgress, 4);
    EXPECT_EQ(next->tutorialQuestSaveData->currentQuestSaveData->progressCount, 2);
    EXPECT_TRUE(next->collectionSaveData->isShown);
    EXPECT_THAT(next->collectionSaveData->items, testing::ElementsAre(testing::FieldsAre("acorn", 3, 1)));
    EXPECT_TRUE(next->explosiveSaveData->isShowButton);
    // The move tutorial, the position and the blocks belong to the run that ended and start anew.
    EXPECT_FALSE(next->commonTutorialSaveData->hasCompletedTutorial_Move);
    EXPECT_FALSE(next->positionSaveData->IsSet());
    EXPECT_FALSE(next->blockSaveData[0][0][0].isDirty);
}

} // namespace
} // namespace Borvale
