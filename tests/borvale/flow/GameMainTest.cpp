/*
 * Plays the main game scene and checks where the player and the minions stand after loading, and
 * what a save holds. Setup options draw small maps or change the record before the game starts, so
 * that awkward cases, such as a map without ground, are there from the first frame. The tests then
 * read the live player and the followers of its LeaderComponent.
 */
#include "borvale/support/GameTest.h"
#include "engine/render/Camera.h"
#include "venmora/common/VectorExtensions.h"
#include "venmora/ingame/follow/FollowerComponent.h"
#include "venmora/ingame/follow/LeaderComponent.h"

namespace Borvale {
namespace {

TEST(GameMain, ADragWalksThePlayerAndARestartResumesThereWithTheMinions) {
    GameTest game({.minions = 3});
    const Vector3 goal = game.Player().transform->Position() + Vector3(0, 0, -5);
    ASSERT_TRUE(game.WalkTo(goal));
    game.Step(5);
    const Vector3 stop = game.Player().transform->Position();
    // Viewport coordinates run from 0 to 1, so 0.5 on both axes is the middle of the screen: the
    // camera has caught up with the player.
    EXPECT_THAT(Vector2(Camera::Main().WorldToViewportPoint(stop)), IsNear(Vector2(0.5f)));

    game.Restart();
    EXPECT_THAT(game.Player().transform->Position(), IsNear(stop, 0.05f));
    EXPECT_EQ(game.FollowerCount(), 3);
    for (const FollowerComponent* minion : game.Player().Get<LeaderComponent>().followers)
        EXPECT_THAT(minion->owner->transform->Position(), testing::Not(IsNear(stop, 2)));
}

TEST(GameMain, MinionsComeBackAlsoWhereThereIsNoRoomToStandApart) {
    GameTest game({.blocks = {"#####", "##.##", "#####", "#...#", "#####"}, .props = {"", "  P"}, .minions = 4});
    EXPECT_EQ(game.FollowerCount(), 4);
    for (const FollowerComponent* minion : game.Player().Get<LeaderComponent>().followers)
        EXPECT_THAT(minion->owner->transform->Position(), IsNear(game.Cell(1, 2), 2));
}

TEST(GameMain, AMinionWithNoGroundToStandOnStillFollowsFromBesideThePlayer) {
    GameTest game({.blocks = {"~~~~~", "~~~~~", "~~~~~"}, .props = {"", "  P"}, .minions = 1});
    EXPECT_THAT(game.TakeErrors(), testing::Contains(testing::HasSubstr("Failed to find a place to spawn a friend")));
    ASSERT_EQ(game.FollowerCount(), 1);
    const FollowerComponent& minion = **game.Player().Get<LeaderComponent>().followers.begin();
    EXPECT_THAT(minion.owner->transform->Position(), IsNear(game.Player().transform->Position(), 3));
}

TEST(GameMain, ASavedPositionFarFromAnyGroundGivesWayToTheStartMark) {
    GameTest game({.blocks = {"~~~~", "~..~", "~~~~"}, .props = {"", " P"}, .prepare = [](BorvaleSaveData& record) {
                       record.positionSaveData->playerPos = {-500, 0, 900};
                   }});
    EXPECT_THAT(game.Logged(LogLevel::Warning), testing::Contains(testing::HasSubstr("position is invalid")));
    // Reaching the cell next to the mark shows that the player really stands on the map, not
    // merely that the warning was logged.
    EXPECT_TRUE(game.WalkTo(game.Cell(1, 2), 2));
}

TEST(GameMain, AForcedSaveHoldsAllThatTheFrameDid) {
    GameTest game;
    game.Hub().onForceSave();
    // Set after the save was asked for but within the same frame, so a save that copied the record
    // at once would lose it.
    game.Record().whistleSaveData->isShown = true;
    game.Step();
    game.Kill();
    game.Start();
    game.WaitUntilLoaded();
    EXPECT_TRUE(game.Record().whistleSaveData->isShown);
}

} // namespace
} // namespace Borvale
