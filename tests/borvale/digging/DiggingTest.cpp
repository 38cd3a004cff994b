/*
 * These tests play digging in small games built from rows of characters, where a row is a line and
 * a place in the row is a cell. Each one pushes the player against a block or raises an event on
 * the hub, lets the game step until something holds or a time runs out, then checks the pay, the
 * followers and the blocks left. The helpers reach the player and the entities through static
 * calls on GameTest, so they need a running game. Waits that later lines depend on use ASSERT, the
 * rest EXPECT.
 */
#include "borvale/data/components/FastTravelPointComponent.h"
#include "borvale/data/components/ToolUserComponent.h"
#include "borvale/digging/DestroyVFX_Conifer.h"
#include "borvale/support/Blocks.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Scenes.h"
#include "venmora/ingame/follow/FollowerComponent.h"
#include "venmora/ingame/harvest/HarvesterComponent.h"

namespace Borvale {
namespace {

// A yard with the player at (3, 2), and that column of blocks from (1, 4) down to (5, 4).
GameTest::Setup Yard(std::string_view column, std::vector<std::string> tools = {"shovel", "axe", "pickaxe"},
                     int minions = 0) {
    GameTest::Setup setup{.blocks = {"~~~~~~~~"}, .props = {"", "", "", "  P"}, .items = std::move(tools)};
    for (const char block : column) setup.blocks.push_back(fmt::format("~...{}..~", block));
    setup.blocks.emplace_back("~~~~~~~~");
    setup.minions = minions;
    return setup;
}

void ClearSnow(BorvaleSaveData& record) {
    // The key is line, cell and layer, and layer 1 is the snow over a block. With these entries in
    // the save the snow is gone from the start, and the first touch reaches the block itself.
    for (int line = 1; line <= 5; ++line) record.blockSaveData[{line, 4, 1}] = {.isDirty = true};
}

// The component is looked up on every call and not kept, so a test can go on using this after a
// Restart.
HarvesterComponent& Digger() {
    return GameTest::Player().Get<HarvesterComponent>();
}

std::vector<HarvesterComponent*> Minions() {
    std::vector<HarvesterComponent*> minions;
    // The group also holds minions that are away at a block, unlike FollowerCount, which drops to
    // 0 while all of them dig.
    GameTest::Entities().Foreach<FollowerGroup>(
        [&](FollowerGroup& group) { minions.push_back(group.entity->GetComponent<HarvesterComponent>()); });
    return minions;
}

int MinionsAtWork() {
    return static_cast<int>(std::ranges::count_if(Minions(), &HarvesterComponent::isHarvesting));
}

TEST(DiggingTest, EveryKindIsDugThroughItsSnowWithItsToolAndPaysInFull) {
    struct Case {
        std::string column, tool, currency;
        int total;
    };
    // The yard hands out all three tools, so the game has to pick the one that fits the block.
    // Each case gets a game of its own, and the totals therefore start from nothing.
    for (const auto& [column, tool, currency, total] :
         {Case{"..-..", "shovel", "snow", 2}, Case{"..I..", "shovel", "snow", 8}, Case{"..T..", "axe", "wood", 4},
          Case{"..R..", "pickaxe", "stone", 3}, Case{"..H..", "pickaxe", "snow", 12},
          Case{"..O..", "pickaxe", "ore", 4}}) {
        SCOPED_TRACE(column);
        GameTest game(Yard(column));
        game.PushTowards(game.Cell(3, 4), 1.2);
        ASSERT_TRUE(game.StepUntil([] { return !SnowAt(3, 4); }));
        // What was dug off the snow must not carry over to the block below, which still has its
        // full health here. The check is skipped when nothing stands in the cell once the snow is
        // gone.
        if (const HarvestableComponent* block = BlockAt(3, 4)) EXPECT_EQ(block->currentHealth, block->data->maxHealth);

        ASSERT_TRUE(game.StepUntil([] { return !BlockAt(3, 4); }, 20));
        // Pay is still on its way when the block disappears, so the amount is read two seconds
        // later.
        game.StepSeconds(2);
        EXPECT_EQ(game.Amount(currency), total);
        EXPECT_EQ(game.Player().Get<ToolUserComponent>().currentUsingTool.Owner()->Name(), tool);
        // Cell 5 lies behind the block as seen from the start in cell 2, so getting there shows
        // that the way is open.
        EXPECT_TRUE(game.WalkTo(game.Cell(3, 5)));
    }
}

TEST(DiggingTest, ABlockDigsFromEverySideAndAtItsCorners) {
    GameTest::Setup setup = Yard("..O..");
    setup.prepare = ClearSnow;
    GameTest game(setup);
    // One ore block serves all 24 directions, from 0 to 345 degrees, so it has to outlast every
    // push. The player is set down 4 units from its centre each time and walks in from there.
    for (int degrees = 0; degrees < 360; degrees += 15) {
        game.Player().transform->SetPosition(game.Cell(3, 4) + AngleAxis(degrees, Axis::Up) * Axis::Forward * 4.0f);
        game.Step(3);
        game.PushTowards(game.Cell(3, 4), 0.5);
        game.StepSeconds(0.1);
        EXPECT_TRUE(Digger().isHarvesting) << degrees;
    }
}

TEST(DiggingTest, ATunnelIsDugByWalkingIntoWhateverIsInTheWay) {
    // The slant is the z part of the push for each unit of x: 0 goes straight along x, 1 goes at
    // 45 degrees and 1.6 at about 58.
    for (const float slant : {0.0f, 0.2f, 0.45f, 0.7f, 1.0f, 1.6f}) {
        SCOPED_TRACE(slant);
        GameTest::Setup setup{.blocks = {9, "-T-TT-T--"}, .props = {8, ""}, .items = {"shovel", "axe"}};
        setup.blocks.back()[0] = '.';
        setup.props.emplace_back("P");
        GameTest game(setup);
        const Transform& player = *game.Player().transform;
        for (int push = 0; push < 10; ++push) {
            const Vector3 start = player.Position();
            if (glm::distance(start, game.Cell(8, 0)) > 15) break;
            game.PushTowards(start + Vector3(1, 0, slant), 0.6);
            game.StepSeconds(0.1);
            // A push may either start a dig or move the player on by more than 0.8 units. Doing
            // neither means being caught between blocks.
            EXPECT_TRUE(Digger().isHarvesting || glm::distance(player.Position(), start) > 0.8f) << "stuck " << push;
            // The next push starts only after the current dig has ended, and at least 0.2 seconds
            // later.
            do game.StepSeconds(0.2);
            while (Digger().isHarvesting);
        }
    }
}

TEST(DiggingTest, ABlockThatWasRefusedIsTakenUpOnceItsSnowHasGoneOrTheToolIsThere) {
    // The snow needs a shovel and the player has only an axe, so the tree cannot be started
    // although the axe would fit it.
    GameTest game(Yard("..TT.", {"axe"}, 1));
    game.PushTowards(game.Cell(3, 4), 1.2);
    game.StepSeconds(1);
    EXPECT_FALSE(Digger().isHarvesting);

    // The snow is taken away without a dig and without another push. The player is still standing
    // at the tree, and that alone has to start the dig.
    game.Hub().onRemovedEntity(*SnowAt(3, 4)->owner);
    EXPECT_TRUE(game.StepUntil([] { return Digger().isHarvesting; }));
    EXPECT_EQ(game.FollowerCount(), 1) << "the minion is sent by a touch of a block, not by the start of a dig";
    EXPECT_TRUE(game.StepUntil([] { return !BlockAt(3, 4); }));

    ASSERT_TRUE(game.WalkTo(game.Cell(4, 3)));
    // This touch of the second tree is refused for want of a shovel. The shovel then arrives
    // during play, and a short new push is enough to begin on the snow.
    game.PushTowards(game.Cell(4, 4), 0.6);
    game.StepSeconds(0.5);
    game.Hub().onGetInventoryItem(Assets::Load<InventoryItemModel>("data/items/Tools#shovel"), 1);
    game.PushTowards(game.Cell(4, 4), 0.2);
    EXPECT_TRUE(game.StepUntil([] { return !SnowAt(4, 4); }));
}

TEST(DiggingTest, ABlockWithLessThanOneHealthStillStandsAfterARestartAndPaysItsLastShare) {
    GameTest::Setup setup = Yard("..R..");
    setup.prepare = ClearSnow;
    GameTest game(setup);
    // Without a tool in hand, a hit is as strong as the harvester itself.
    const auto hit = [&](float power) {
        // Power and tool are set again for every hit, because a Restart comes between the two. The
        // block must still stand when this is called, since BlockAt is dereferenced.
        Digger().harvestPower = BuffAffectedNumeric<float>(power);
        game.Player().Get<ToolUserComponent>().currentUsingTool = nullptr;
        game.Hub().onForceHarvest(Digger(), *BlockAt(3, 4));
        game.StepSeconds(2);
    };
    // The hit leaves less than one health and pays two of the three stones that a rock is worth.
    // Rounded down in the save, that rest would be 0 and the block would be gone after the
    // restart, so it comes back as 1. A hit of 1 then breaks it and pays the third stone.
    hit(59.7f);
    EXPECT_EQ(game.Amount("stone"), 2);

    game.Restart();
    ASSERT_TRUE(BlockAt(3, 4));
    EXPECT_EQ(BlockAt(3, 4)->currentHealth, 1);
    hit(1);
    EXPECT_EQ(game.Amount("stone"), 3);

    game.Restart();
    EXPECT_FALSE(BlockAt(3, 4));
}

TEST(DiggingTest, AToolAtASavedLevelThatTheTableLacksDigsAtTheNearestLevel) {
    // Level -3 lies below the table and gets the power of its lowest level, 10. Level 99 lies
    // above it and gets that of the highest, 45.
    for (const auto& [level, power] : {std::pair{-3, 10.0f}, std::pair{99, 45.0f}}) {
        SCOPED_TRACE(level);
        GameTest::Setup setup = Yard("..-..", {"shovel"});
        setup.prepare = [level](BorvaleSaveData& record) { record.toolUpgradeDatas = {{"shovel", level}}; };
        GameTest game(setup);
        game.PushTowards(game.Cell(3, 4), 1.2);
        ASSERT_TRUE(game.StepUntil([] { return Digger().isHarvesting; }));
        EXPECT_EQ(Digger().harvestPower.baseValue, power);
    }
}

TEST(DiggingTest, MinionsDigTheSnowThenWhatLiesUnderItForThirdsAndComeBack) {
    GameTest game(Yard("..O..", {"shovel", "pickaxe"}, 4));
    game.PushTowards(game.Cell(3, 4), 1.2);
    // Both conditions must hold in the same step: the snow is gone and all four are at work, so
    // they have gone over to the ore without coming back first.
    ASSERT_TRUE(game.StepUntil([] { return !SnowAt(3, 4) && MinionsAtWork() == 4; }));
    EXPECT_EQ(game.FollowerCount(), 0);
    for (const HarvesterComponent* minion : Minions()) {
        EXPECT_FLOAT_EQ(minion->harvestPower.finalValue(), Digger().harvestPower.finalValue() / 3);
        // The minions stand in a ring around the block, between 2.05 and 2.85 units from its
        // centre.
        EXPECT_NEAR(glm::distance(minion->owner->transform->Position(), game.Cell(3, 4)), 2.45, 0.4);
    }

    // They finish it alone.
    ASSERT_TRUE(game.WalkTo(game.Cell(3, 1)));
    ASSERT_TRUE(game.StepUntil([] { return !BlockAt(3, 4); }, 20));
    game.StepSeconds(2);
    EXPECT_EQ(game.FollowerCount(), 4);
    // Four ore is the same pay as when the player digs alone, so the minions' help neither adds to
    // it nor takes from it.
    EXPECT_EQ(game.Amount("ore"), 4);
}

TEST(DiggingTest, MinionsFindTheirSlotsAtTheEndOfAPassageOneCellWide) {
    // Walls close in the ore from both sides and the room behind it is shut off, so cells 3 and 4
    // are the only way to it. The player stands in that way too, and both minions must still find
    // a place to dig from.
    GameTest game({.blocks = {"~~~~~~~~", "~..###.~", "~....O.~", "~..###.~", "~~~~~~~~"},
                   .props = {"", "", " P"},
                   .items = {"shovel", "pickaxe"},
                   .minions = 2});
    game.PushTowards(game.Cell(2, 5), 2.5);
    EXPECT_TRUE(game.StepUntil([] { return MinionsAtWork() == 2; }, 3));
}

TEST(DiggingTest, TheBlockUnderTheSnowTakesOnlyMinionsWhoMayDigItAndHaveASlot) {
    for (const bool hasPickaxe : {false, true}) {
        SCOPED_TRACE(hasPickaxe);
        GameTest game(Yard("..O..", {"shovel", hasPickaxe ? "pickaxe" : "axe"}, 10));
        // All ten are sent to the snow directly, without a touch by the player. When it is gone,
        // the ore takes eight of them if there is a pickaxe and two go back to following. With an
        // axe instead, all ten go back.
        for (HarvesterComponent* minion : Minions()) game.Hub().onStartHarvest(*minion, *SnowAt(3, 4));
        ASSERT_TRUE(game.StepUntil([] { return !SnowAt(3, 4); }));
        game.Step();
        EXPECT_EQ(game.FollowerCount(), hasPickaxe ? 2 : 10);
    }
}

TEST(DiggingTest, MinionsGoOnToThePlayersBlockAndASleighRideCallsThemOff) {
    GameTest::Setup setup = Yard("R.O..", {"pickaxe"}, 2);
    setup.prepare = ClearSnow;
    GameTest game(setup);
    ASSERT_TRUE(game.WalkTo(game.Cell(1, 3)));
    game.PushTowards(game.Cell(1, 4), 0.5);
    ASSERT_TRUE(game.StepUntil([] { return MinionsAtWork() == 2; }));
    ASSERT_TRUE(game.WalkTo(game.Cell(3, 3)));
    game.PushTowards(game.Cell(3, 4), 0.5);

    ASSERT_TRUE(game.StepUntil([] { return !BlockAt(1, 4); }));
    // With the rock gone, the two have three seconds to turn up at the block that the player is
    // digging now.
    ASSERT_TRUE(game.StepUntil([] { return MinionsAtWork() == 2; }, 3));

    FastTravelPointComponent point;
    game.Hub().cbFastTraveled(point);
    game.Step(2);
    EXPECT_FALSE(Digger().isHarvesting);
    EXPECT_EQ(game.FollowerCount(), 2);
}

TEST(DiggingTest, EveryFelledConiferTopplesLandsAndGoesBackToItsPool) {
    GameTest::Setup setup = Yard("TTTTT");
    setup.prepare = ClearSnow;
    GameTest game(setup);
    for (int line = 1; line <= 5; ++line) {
        SCOPED_TRACE(line);
        while (HarvestableComponent* block = BlockAt(line, 4)) game.Hub().onForceHarvest(Digger(), *block);
        // The effect is looked up again for each tree, after the one before has stopped running.
        const DestroyVFX_Conifer& tree = *Ref(Scenes::FindComponent<DestroyVFX_Conifer>());
        game.Step(2);
        // The tree has to start over its own cell and upright, within about 18 degrees, even if it
        // was lying on the ground elsewhere a moment ago. On landing it must lean by more than 72
        // degrees.
        EXPECT_THAT(tree.rb->transform->Position(), IsNear(game.Cell(line, 4) + Axis::Up * 2.0f, 0.3f));
        EXPECT_GT(tree.rb->transform->Up().y, 0.95f);

        ASSERT_TRUE(game.StepUntil([&] { return tree.fallDownVFX->IsRunning(); }, 2.5));
        EXPECT_LT(tree.rb->transform->Up().y, 0.3f);
        EXPECT_TRUE(game.StepUntil([&] { return !tree.IsRunning(); }, 1));
    }
}

} // namespace
} // namespace Borvale
