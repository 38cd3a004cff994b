/*
 * Things sealed in a block come free when it breaks, and these tests follow them from there to the
 * player's hands, through restarts and through the reuse of blocks. Some dig the block out in
 * play, others call Break, which raises the same events without a dig. Released notes the ids of
 * what came free, and Sealed and BlockOf find a sealed thing and its block by id.
 */
#include "borvale/data/components/FieldItemComponent.h"
#include "borvale/data/components/SealedInBlockTargetComponent.h"
#include "borvale/support/GameTest.h"
#include "venmora/ecs/entity/EntityComponent.h"
#include "venmora/ingame/follow/FollowerComponent.h"
#include "venmora/ingame/harvest/HarvestableComponent.h"

namespace Borvale {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The ids of those that have been released.
struct Released : Tracked {
    Released() {
        GameTest::Hub().onReleasedSealedEntity.Subscribe(this, [this](auto& target) { ids.push_back(target.id); });
    }

    std::vector<std::string> ids;
};

SealedInBlockTargetComponent& Sealed(const std::string& id) {
    const Entity* found = GameTest::Entities().GetFirstFromPredicate<SealedEntityInBlockGroup>(
        [&](const Entity& each) { return each.Get<SealedInBlockTargetComponent>().id == id; });
    // Fail must not return, since the next line reads through the pointer.
    if (!found) Fail("Nothing is sealed as {}", id);
    return found->Get<SealedInBlockTargetComponent>();
}

void Break(Entity& block) {
    // The block is reported as harvested while it is still in the game, and only then removed.
    // Nothing is dug, so a test that restarts afterwards first writes the block's health into the
    // save as 0.
    GameTest::Hub().cbCompletedHarvest(block.Get<HarvestableComponent>(), {});
    GameTest::Hub().onRemovedEntity(block);
}

Entity& BlockOf(const std::string& id) {
    return Sealed(id).sealingBlockEC->ToEntity();
}

// Steps up to the cell's block and digs until something comes free.
void DigOut(GameTest& game, const Vector3& cell) {
    // The listener is made before the push, so a release during the push counts too.
    const Released released;
    game.PushTowards(cell, 0.6);
    EXPECT_TRUE(game.StepUntil([&] { return !released.ids.empty(); }, 30));
}

int ItemCount() {
    return GameTest::Entities().GetEntityNumbers<FieldItemGroup>();
}

TEST(SealedEntityTest, TheAxeLeapsOutOfTheSnowIntoTheHandsOfAPlayerWhoWaitsBelow) {
    GameTest game({.blocks = {"...", ".-.", "..."}, .props = {"", "Px"}, .items = {"shovel"}});
    DigOut(game, game.Cell(1, 1));
    ASSERT_TRUE(game.WalkTo(game.Cell(1, 1), 0.8));
    // The axe is still in the air when the player arrives under it, and comes into hand within the
    // next second.
    EXPECT_EQ(game.Amount("axe"), 0);
    EXPECT_TRUE(game.StepUntil([&] { return game.Amount("axe") == 1; }, 1));
}

// The digger stands still against the block, on any side of it, and what was in the block comes out next to it.
TEST(SealedEntityTest, WhatComesOutOfABlockIsTakenByTheStillPlayerWhoDugItWhenItLands) {
    struct Case {
        const char* block;
        const char* prop;
        const char* item;
        int line, cell; // where the player starts
        int expected;
    };
    // The block is always in the middle, at (1, 1). The player starts beside it in the first two
    // cases and at a corner in the other two. One screw item pays 3, the others pay 1.
    for (const Case& each : {Case{"-", "x", "axe", 1, 0, 1}, Case{"I", "w", "screw", 0, 1, 3},
                             Case{"R", "u", "tnt", 2, 2, 1}, Case{"I", "w", "screw", 2, 0, 3}}) {
        SCOPED_TRACE(each.item);
        // The rows are filled with spaces so that single characters can be set by index.
        std::vector<std::string> props = {"   ", "   ", "   "};
        props[1][1] = each.prop[0];
        props[each.line][each.cell] = 'P';
        GameTest game({.blocks = {"...", std::string(".") + each.block + ".", "..."},
                       .props = props,
                       .items = {"shovel", "pickaxe"}});
        DigOut(game, game.Cell(1, 1));
        // The place is noted after the dig and must not change until the item is paid, so it is
        // the item that comes to the player.
        const Vector3 stood = game.Player().transform->Position();
        EXPECT_TRUE(game.StepUntil([&] { return game.Amount(each.item) == each.expected; }, 3));
        EXPECT_THAT(game.Player().transform->Position(), IsNear(stood, 0.01f));
    }
}

// A friend digs it out while the player waits in the next cell, where the trees around it stopped the player.
TEST(SealedEntityTest, WhatAFriendDigsOutIsTakenByTheStillPlayerInTheNextCell) {
    // Trees stand on both sides of the snow that holds the axe, and the player waits one line
    // above it.
    GameTest game({.blocks = {"...", "T-T", "..."}, .props = {" P", " x"}, .items = {"shovel"}});
    game.StepSeconds(0.5);
    Break(BlockOf("Axe"));
    EXPECT_TRUE(game.StepUntil([&] { return game.Amount("axe") == 1; }, 1.5));
    EXPECT_THAT(game.Player().transform->Position(), IsNear(game.Cell(0, 1), 0.01f));
}

TEST(SealedEntityTest, AMinionCountsAsRescuedAtOnceAndJoinsAfterFourSeconds) {
    GameTest game({.blocks = {"......", ".I....", "......"}, .props = {"", "Pm"}, .items = {"shovel"}});
    DigOut(game, game.Cell(1, 1));
    // The save has the rescue at once, before the minion follows. It joins between 3.8 and 4.2
    // seconds after the release.
    EXPECT_TRUE(FindOrAddById(game.Record().sealedInBlockTargetDatas, "MinionInIce0").collected);
    game.StepSeconds(3.8);
    EXPECT_EQ(game.FollowerCount(), 0);
    game.StepSeconds(0.4);
    EXPECT_EQ(game.FollowerCount(), 1);
    ASSERT_TRUE(game.WalkTo(game.Cell(1, 5)));
    game.StepSeconds(2);
    EXPECT_THAT(game.Entities().GetFirst<FollowerGroup>()->transform->Position(), IsNear(game.Cell(1, 5), 3));

    // The minion comes back from the save as a follower and is not sealed in a block a second
    // time.
    game.Restart();
    EXPECT_EQ(game.FollowerCount(), 1);
    EXPECT_EQ(game.Entities().GetEntityNumbers<SealedEntityInBlockGroup>(), 0);
}

TEST(SealedEntityTest, AScrewIsOutOfReachInItsBlockThenWaitsAcrossARestartAndPaysOnce) {
    GameTest game({.blocks = {"...", "..I", "..."}, .props = {"", "P w"}});
    // Without a shovel the block stays whole, and leaning on it for two seconds must not reach the
    // screw inside.
    game.PushTowards(game.Cell(1, 2), 2);
    ASSERT_TRUE(game.WalkTo(game.Cell(1, 0)));
    EXPECT_EQ(ItemCount(), 1);

    // Layer 0 is the block itself. Without this entry the restart would put it back around the
    // screw.
    game.Record().blockSaveData[{1, 2, 0}].remainHealth = 0;
    Break(BlockOf("screw0"));
    game.Restart();
    ASSERT_TRUE(game.WalkTo(game.Cell(1, 2)));
    EXPECT_TRUE(game.StepUntil([&] { return game.Amount("screw") == 3; }));

    // The screw has been collected, so it is neither laid out nor paid again.
    game.Restart();
    game.StepSeconds(2);
    EXPECT_EQ(ItemCount(), 0);
    EXPECT_EQ(game.Amount("screw"), 3);
}

TEST(SealedEntityTest, AFreedItemIsBackWithoutItsLeapUntilItHasBeenPickedUp) {
    GameTest game({.blocks = {"...", "..R", "..."}, .props = {"", "P u"}});
    // Both the rock and the snow on it are marked as broken, so that the restart finds the cell
    // open.
    for (const int layer : {0, 1}) game.Record().blockSaveData[{1, 2, layer}].remainHealth = 0;
    Break(BlockOf("sealedTnt0"));
    // Right after the break the item is still leaping and does not count as a field item yet.
    EXPECT_EQ(ItemCount(), 0);

    game.Restart();
    const Entity& item = *game.Entities().RequireFirst<FieldItemGroup>().entity;
    game.StepSeconds(0.4);
    // After a restart it is already at rest above the cell after 0.4 seconds, well within the time
    // that a leap takes.
    EXPECT_THAT(item.transform->Position(), IsNear(game.Cell(1, 2) + Axis::Up * 2.0f));
    ASSERT_TRUE(game.WalkTo(game.Cell(1, 2)));

    game.Restart();
    game.StepSeconds(1.5);
    EXPECT_EQ(ItemCount(), 0);
    EXPECT_EQ(game.Amount("tnt"), 1);
}

TEST(SealedEntityTest, TwoOfAKindArePickedUpApart) {
    GameTest game({.blocks = {"..R.R"}, .props = {"P u u"}});
    // The radius of 1 takes in the first rock and its snow but not the second rock, two cells
    // further on.
    for (Entity* block : game.Entities().GetEntitiesCloseToPoint<HarvestableGroup>(game.Cell(0, 2), 1)) Break(*block);
    game.StepSeconds(1.1);
    ASSERT_TRUE(game.WalkTo(game.Cell(0, 2)));
    Break(BlockOf("sealedTnt1"));
    game.StepSeconds(1.1);
    // Only the first is taken. The second lies in cell 4, out of reach of the player in cell 2,
    // and must not be removed along with its twin.
    EXPECT_EQ(game.Amount("tnt"), 1);
    EXPECT_EQ(ItemCount(), 1);
}

TEST(SealedEntityTest, ABlockThatIsReusedReleasesOnlyWhatItHoldsNow) {
    const GameTest game({.blocks = {"..III"}, .props = {"P www"}});
    const Released released;
    Entity& block = BlockOf("screw0");
    Break(block);

    // The block that held screw0 takes the place of the one around screw1, as happens when blocks
    // are used again. Breaking it now must free screw1 and leave screw0 alone.
    game.Hub().onRemovedEntity(BlockOf("screw1"));
    block.gameObject->SetActive(true);
    game.Hub().onSpawnedEntity(block);
    Sealed("screw1").sealingBlockEC = block.gameObject->RequireComponent<EntityComponent>();
    Break(block);
    // Forcing the release of something already free must not report it again, so screw0 is in the
    // list only once.
    game.Hub().onForcedReleaseSealedEntity(Sealed("screw0"));
    EXPECT_THAT(released.ids, ElementsAre("screw0", "screw1"));
}

TEST(SealedEntityTest, TheSnowOnABlockDoesNotReleaseWhatTheBlockHolds) {
    const GameTest game({.blocks = {"..R"}, .props = {"P u"}});
    const Released released;
    // The snow is found as the one block that is not the rock, by comparing addresses.
    const Entity* rock = &BlockOf("sealedTnt0");
    Break(*game.Entities().GetFirstFromPredicate<HarvestableGroup>([&](const Entity& each) { return &each != rock; }));
    EXPECT_THAT(released.ids, IsEmpty());
}

} // namespace
} // namespace Borvale
