/*
 * Rides the sleigh between two stops and checks who arrives, where, and when the player gets the
 * controls back. The tests pay first, then board, and read a trip's start and end from the
 * playable flag, which is false while the sleigh has the player. Restarts during and after a trip
 * check what the save brings back.
 */
#include "borvale/support/GameTest.h"
#include "venmora/common/VectorExtensions.h"
#include "venmora/ingame/follow/FollowerComponent.h"
#include "venmora/ingame/follow/LeaderComponent.h"

namespace Borvale {
namespace {

// Two islets, far enough apart for each to stream out while the player is on the other.
GameTest::Setup TwoIslets(char farEnd) {
    // Land of 7, sea of 40 and land of 7 make 54 cells a line, which puts the far stop at 7 + 40 +
    // 3 = 50, the cell that the first test calls away.
    const std::string sea(40, ' ');
    const std::string shore = "~~~~~~~" + sea + "~~~~~~~";
    const std::string land = "~.....~" + sea + "~....-~";
    return {.blocks = {shore, land, land, land, land, shore},
            .props = {"", "", "   Q   " + sea + "   " + farEnd, "", " P"},
            .currencies = {{"wood", 500}, {"stone", 500}},
            .minions = 2};
}

bool IsPlayable() {
    return GameTest::Main().gameStat.playable;
}

Vector3 PlayerPosition() {
    return GameTest::Player().transform->Position();
}

// Comes from four units off, so that the player enters the stop anew even when already standing on
// it.
void Board(GameTest& game, const Vector3& stop) {
    ASSERT_TRUE(game.WalkTo(stop + Vector3(0, 0, -4)));
    ASSERT_TRUE(game.WalkTo(stop));
    ASSERT_TRUE(game.StepUntil([] { return !IsPlayable(); }, 1.2));
}

void PayForSleigh(GameTest& game) {
    ASSERT_TRUE(game.WalkTo(game.Cell(2, 3) + Vector3(0, 0, -3.4f)));
    game.StepSeconds(5);
}

TEST(Sleigh, CarriesThePlayerAndTheMinionsBothWaysOnceItIsBuilt) {
    GameTest game(TwoIslets('q'));
    const Vector3 home = game.Cell(2, 3);
    const Vector3 away = game.Cell(2, 50);
    // Two seconds on the unpaid stop must not start a trip.
    ASSERT_TRUE(game.WalkTo(home));
    game.StepSeconds(2);
    EXPECT_TRUE(IsPlayable());
    PayForSleigh(game);

    for (const auto& [from, to] : {std::pair(home, away), std::pair(away, home)}) {
        Board(game, from);
        ASSERT_TRUE(game.StepUntil(IsPlayable, 15));
        game.StepSeconds(2);
        EXPECT_TRUE(IsPlayable()) << "Arriving must not start the next trip";
        EXPECT_THAT(PlayerPosition(), IsNear(to, 0.5f));
        for (const FollowerComponent* minion : game.Player().Get<LeaderComponent>().followers) {
            EXPECT_THAT(minion->owner->transform->Position(), IsNear(to, 5));
            EXPECT_THAT(minion->owner->transform->Position(), testing::Not(IsNear(to, 1))) << "It is in the sleigh";
        }
        // The next pass boards at the far stop after this restart, so the save must have kept the
        // player there.
        game.Restart();
        EXPECT_EQ(game.FollowerCount(), 2);
    }
}

TEST(Sleigh, ARestartInTheMiddleOfATripResumesAtTheStop) {
    GameTest game(TwoIslets('q'));
    PayForSleigh(game);
    Board(game, game.Cell(2, 3));
    ASSERT_TRUE(game.StepUntil([&] { return PlayerPosition().x > game.Cell(2, 3).x + 7; }));
    game.Restart();
    EXPECT_THAT(PlayerPosition(), IsNear(game.Cell(2, 3), 1));
}

TEST(Sleigh, WithoutAPartnerItComesBackAndReturnsControl) {
    GameTest game(TwoIslets(' '));
    PayForSleigh(game);
    Board(game, game.Cell(2, 3));
    ASSERT_TRUE(game.StepUntil(IsPlayable, 15));
    EXPECT_THAT(game.TakeErrors(),
                testing::ElementsAre("[BVFastTravelSystem.FastTravelEffectIE] Another point not found."));
    // Cell (4, 1) is where the player began, so the walk shows that the controls work again.
    EXPECT_TRUE(game.WalkTo(game.Cell(4, 1)));
}

} // namespace
} // namespace Borvale
