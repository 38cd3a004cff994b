/*
 * Plays whole runs with the scripted player and judges them by the journal: which deeds were done,
 * how long things took and whether a win came at all. Each test has a Sitting with its own seed
 * and a Pilot with one of two temperaments. A playthrough that goes wrong throws out of WinRun and
 * so fails its test.
 */
#include "borvale/data/assets/BV_ResourceData.h"
#include "borvale/data/assets/Items.h"
#include "borvale/digging/HarvestCurrencyDatabase.h"
#include "borvale/playthrough/Pilot.h"

namespace Borvale::Playthrough {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

constexpr double Minute = 60;

// Keeps the default of every field.
constexpr Temperament Sensible;
constexpr Temperament Spendthrift{
    .shoppingTrip = 60,
    .converterTrip = 40,
    .upgradesAtATime = 20,
    .levelsAhead = 5,
    .postsAtAConverter = 2,
    .crewToKeep = 0,
    .convertsAll = true,
    .raisesEveryLevel = true,
};

// Every kind of block, every site, every sleigh and every item that the content has, and each thing that can be done.
std::vector<std::string> EveryMechanic() {
    // These are looked up in the journal as they stand, so they must match its wording to the
    // letter.
    std::vector<std::string> deeds{
        "buy pickaxe",  "convert at sawmill", "collect from a generator", "buy an explosive", "set off an explosive",
        "open a chest", "upgrade a keepsake", "claim a present",          "whistle",          "zoom"};
    for (const auto& pay : GameTest::Main().bvResourceData->harvestCurrencyDatabase->datas)
        deeds.push_back("break " + pay.target->id);
    for (const Site* site : Look::All<CurrencyTakePointGroup>()) deeds.push_back("build " + site->id);
    // Of the sleigh stops, only those that are also sites are listed.
    for (const auto* sleigh : Look::All<FastTravelPointGroup>())
        if (sleigh->owner->Has<Site>()) deeds.push_back("ride " + sleigh->id);
    for (const Upgrade* upgrade : Look::Upgrades()) deeds.push_back("upgrade " + upgrade->type->id + " to 2");
    return deeds;
}

// An expectation rather than an assertion, so that one run reports every deed that is missing.
void ExpectDone(const Journal& journal, const std::vector<std::string>& deeds) {
    for (const std::string& deed : deeds) EXPECT_TRUE(journal.deeds.contains(deed)) << "Never done: " << deed;
}

TEST(PlaythroughTest, ASensiblePlayerUsesEveryMechanicKeepsThePaceAndWinsTwice) {
    Sitting sitting({.seed = 1});
    Pilot pilot(sitting, Sensible);
    const Journal& journal = sitting.journal;

    pilot.WinRun();
    // The lists are drawn from the stage and the content, so this needs the game scene that is up
    // once WinRun returns.
    ExpectDone(journal, EveryMechanic());
    // Between 1200 and 2100 seconds.
    EXPECT_THAT(journal.runs.at(0).Seconds(), AllOf(Ge(20 * Minute), Le(35 * Minute)));
    EXPECT_LE(journal.firstBlockSeconds, 30);
    EXPECT_LE(journal.LongestLull().Seconds(), 3 * Minute);
    for (const Journal::Entry& quest : journal.quests) EXPECT_LE(quest.Seconds(), 4 * Minute) << quest.name;

    // The chain of quests ends with the first run, so the second must be won without one to
    // follow.
    EXPECT_FALSE(Look::Quest());
    pilot.WinRun();
    fmt::print("{}", journal.Table());
}

TEST(PlaythroughTest, QuitsAndKillsAtAnyMomentLoseNothingThatIsNeeded) {
    Sitting sitting({.seed = 2, .restarts = true});
    Pilot(sitting, Sensible).WinRun();

    fmt::print("{}", sitting.journal.Table());
    for (const char* scene : {"story", "arrival", "play", "cut-scene", "ending"}) {
        fmt::print("Restarts in {}: {}\n", scene, sitting.restarts[scene]);
        // A win proves little about a scene in which no restart fell, so each must have had at
        // least one.
        EXPECT_GT(sitting.restarts[scene], 0) << scene;
    }
}

TEST(PlaythroughTest, TheWorstSpenderStillWins) {
    Sitting sitting({.seed = 3});
    Pilot(sitting, Spendthrift).WinRun();

    fmt::print("{}", sitting.journal.Table());
    ExpectDone(sitting.journal, {"staff sawmill 0", "staff sawmill 1", "staff smelter 0", "staff smelter 1",
                                 "convert at sawmill", "convert at smelter"});
    // The top level is read from each definition, so added levels are covered too.
    for (const Upgrade* upgrade : Look::Upgrades())
        ExpectDone(sitting.journal, {fmt::format("upgrade {} to {}", upgrade->type->id, upgrade->maxLevel())});
}

} // namespace
} // namespace Borvale::Playthrough
