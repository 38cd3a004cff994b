/*
 * Each case writes values into a save that the game could not have written itself, then starts a
 * game from it. The game must load, let the player move, and load once more from what it saved in
 * between. Only this is checked, not what becomes of the odd values.
 */
#include "borvale/support/GameTest.h"

#include <climits>

namespace Borvale {
namespace {

// The name appears in the output when a case fails. A case sets currencies, a change to the save,
// or both, and prepare may be empty.
struct Absurdity {
    const char* name;
    std::map<std::string, int> currencies;
    std::function<void(BorvaleSaveData&)> prepare;
};

// The ends of the int range are where sums go wrong: 2147483647 plus 1 does not fit into an int,
// and neither does the negative of -2147483648.
constexpr int Huge = INT_MAX;
constexpr int Negative = INT_MIN;

// A save that is well formed but could never have been written by the game still loads into a game that plays.
TEST(AbsurdSave, LoadsIntoAGameThatPlays) {
    using Record = BorvaleSaveData;
    // Most cases mix ids that the game knows, given amounts or levels far out of range, with ids
    // that its tables lack, such as "nowhere" or "spoon".
    const std::vector<Absurdity> absurdities{
        {"amounts", {{"snow", Huge}, {"wood", Negative}, {"token", -1}, {"nothing", 5}}, {}},
        {"quest index",
         {},
         [](Record& record) {
             // The progress selects a quest, so a huge number points far behind the last one. The
             // next case points before the first.
             record.tutorialQuestSaveData->tutorialQuestProgress = Huge;
             record.tutorialQuestSaveData->currentQuestSaveData->progressCount = Negative;
         }},
        {"negative quest index", {}, [](Record& record) { record.tutorialQuestSaveData->tutorialQuestProgress = -3; }},
        {"building levels",
         {},
         [](Record& record) {
             record.constructDatas = {{"bonfireCamp0", Huge}, {"workshop0", Negative}, {"nowhere", 2}};
             // The point for "airplane0" also holds an entry without a currency, so its type is
             // null and its amount negative.
             record.currencyTakePointDatas = {{"bonfireCamp0", Huge, {}},
                                              {"workshop0", Negative, {}},
                                              {"airplane0", 1, {{.type = nullptr, .amount = Negative}}},
                                              {"nowhere", 3, {}}};
         }},
        {"tool levels",
         {},
         [](Record& record) { record.toolUpgradeDatas = {{"shovel", Huge}, {"axe", Negative}, {"spoon", 3}}; }},
        {"converters",
         {},
         [](Record& record) {
             record.resourceConverterSaveDatas = {
                 {"smelter",
                  {std::make_shared<ResourceConverterSaveData::ResourceAutoGeneratingSaveData>(
                      ResourceConverterSaveData::ResourceAutoGeneratingSaveData{"stone", true, Huge})}},
                 {"nowhere", {}}};
         }},
        {"things held and freed",
         {},
         [](Record& record) {
             // Empty ids are tried beside unknown ones, along with the ends of the 64-bit range
             // and a float far larger than an int can hold.
             record.sealedInBlockTargetDatas = {{"MinionInIce-unknown", true}, {"goalpiece-unknown", true}};
             record.fieldItemCollectSaveData->collectedItemIDs = {"unknown", ""};
             record.collectionSaveData->items = {{"unknown", Huge, Huge}, {"", Negative, Negative}};
             record.instantUpgradeSaveData->appliedUpgrades = {{"unknown", 1e30f}, {"", -5}};
             record.randomItemListSaveData->temporaryDatas = {{"unknown", INT64_MAX}, {"", INT64_MIN}};
         }},
    };
    for (const Absurdity& absurdity : absurdities) {
        SCOPED_TRACE(absurdity.name);
        GameTest game({.currencies = absurdity.currencies, .prepare = absurdity.prepare});
        game.StepSeconds(2);
        game.TakeErrors(); // what the tables lack may be named in the log
        const Vector3 start = game.Player().transform->Position();
        // A second of pushing towards a point 4 units away must move the player by more than 1,
        // which shows that the game runs and takes input.
        game.PushTowards(start + Vector3(4, 0, 0), 1);
        EXPECT_TRUE(game.Main().gameStat.playable);
        EXPECT_GT(glm::distance(game.Player().transform->Position(), start), 1);
        // The second start reads what the game made of the odd values and saved, which can differ
        // from what prepare wrote.
        game.Restart();
        game.StepSeconds(1);
        game.TakeErrors();
    }
}

} // namespace
} // namespace Borvale
