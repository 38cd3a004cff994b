#include "borvale/support/GameTest.h"
#include "engine/render/Camera.h"
#include "venmora/common/VectorExtensions.h"

namespace Borvale {
namespace {

TEST(GameMain, ADragWalksThePlayerAndARestartResumesThereWithTheMinions) {
    GameTest game({.minions = 3});
    const Vector3 goal = game.Player().transform->Position() + Vector3(0, 0, -5);
    ASSERT_TRUE(game.WalkTo(goal));
    game.Step(5);
    const Vector3 stop = game.Player().transform->Position();
    EXPECT_THAT(Vector2(Camera::Main().WorldToViewportPoint(stop)), IsNear(Vector2(0.5f)));

    game.Restart();
    EXPECT_THAT(game.Player().transform->Position(), IsNear(stop, 0.05f));
    EXPECT_EQ(game.FollowerCount(), 3);
}

TEST(GameMain, AForcedSaveHoldsAllThatTheFrameDid) {
    GameTest game;
    game.Hub().onForceSave();
    game.Record().whistleSaveData->isShown = true;
    game.Step();
    game.Kill();
    game.Start();
    game.WaitUntilLoaded();
    EXPECT_TRUE(game.Record().whistleSaveData->isShown);
}

} // namespace
} // namespace Borvale
