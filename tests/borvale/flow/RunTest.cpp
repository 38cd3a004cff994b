#include "borvale/flow/BorvaleGame.h"
#include "borvale/support/GameTest.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "venmora/ingame/combat/HitpointComponent.h"

namespace Borvale {
namespace {

using testing::ElementsAre;

// The scenes of one launch, up to the game's.
std::vector<std::string> ScenesOfLaunch(Harness& app) {
    std::vector<std::string> names;
    EXPECT_TRUE(app.StepUntil(
        [&] {
            const std::string& name = Scenes::Active().Name();
            if (name != "BlackOutScene" && (names.empty() || names.back() != name)) names.push_back(name);
            return name == "MainGame";
        },
        20));
    return names;
}

TEST(Run, OnlyTheFirstLaunchTellsTheStory) {
    Harness app({.game = MakeGame()});
    EXPECT_THAT(ScenesOfLaunch(app), ElementsAre("Entry", "Story", "MainGame"));
    EXPECT_THAT(app.Logged(LogLevel::Info), testing::Contains("Analytics: Game started"));
    app.Kill();
    app.Start();
    EXPECT_THAT(ScenesOfLaunch(app), ElementsAre("Entry", "MainGame"));
}

TEST(Run, WithoutTheFirstBuildingTheStartSequenceStillEnds) {
    GameTest game({.blocks = {"~~~", "~.~", "~~~"}, .props = {"", " P"}, .playsStartSequence = true});
    EXPECT_TRUE(game.Record().isGameStartEffectPlayed);
    EXPECT_TRUE(game.Main().gameStat.playable);
    EXPECT_EQ(Camera::Main().fieldOfView, 16);
}

TEST(Run, DeathStartsAgainAtTheStartMarkAndKeepsAllProgress) {
    GameTest game(
        {.blocks = {"~~~~~", "~...~", "~~~~~"}, .props = {"", " P"}, .currencies = {{"wood", 7}}, .minions = 1});
    ASSERT_TRUE(game.WalkTo(game.Cell(1, 3)));
    const Ref<GameMain> oldScene = game.Main();
    auto& health = game.Player().Get<HitpointComponent>();
    health.damageApplyInterval = 0;
    game.Hub().onDamage({&health}, health.maxHP, false);
    ASSERT_TRUE(game.StepUntil([&] { return !oldScene; }));
    EXPECT_FALSE(game.Record().isGameStartEffectPlayed);

    game.WaitUntilLoaded();
    EXPECT_THAT(game.Player().transform->Position(), IsNear(game.Cell(1, 1), 0.1f));
    EXPECT_EQ(game.Amount("wood"), 7);
    EXPECT_EQ(game.FollowerCount(), 1);
}

} // namespace
} // namespace Borvale
