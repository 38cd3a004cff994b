/*
 * Hands boosts to the player through the hub's events and compares the player's power or speed,
 * the timer on screen and the saved record. Plain values are read before the first boost, so the
 * checks hold whatever the base numbers are.
 */
#include "borvale/support/GameTest.h"
#include "borvale/upgrades/InstantUpgradeCanvas.h"
#include "borvale/upgrades/InstantUpgrades.h"
#include "engine/scene/Assets.h"
#include "engine/ui/Text.h"
#include "venmora/ecs/system/Canvases.h"
#include "venmora/ingame/harvest/HarvesterComponent.h"
#include "venmora/ingame/movement/MoveComponent.h"

namespace Borvale {
namespace {

GameTest::Setup Clearing() {
    return {.blocks = {"...", "...", "..."}, .props = {"", " P"}};
}

Asset<InstantUpgradeTypeBase> Boost(const std::string& id) {
    return Assets::Load<InstantUpgradeTypeBase>("data/upgrades/Boosts#" + id);
}

float Power() {
    return GameTest::Player().Get<HarvesterComponent>().harvestPower.finalValue();
}

// What the boost's timer reads; nothing while it is hidden.
std::string Timer(const std::string& id) {
    const BuffTimeViewBase& view = *GameTest::Main().canvases->instantUpgradeCanvas->buffViews.at(id);
    return view.gameObject->IsActiveInHierarchy() ? view.remainTimeText->GetText() : "";
}

TEST(BoostTest, ABoostCountsDownExtendsSurvivesARestartAndEnds) {
    GameTest game(Clearing());
    const float plainPower = Power();
    game.Hub().onGetInstantUpgrade(Boost("power"));
    game.StepSeconds(2.5);
    // A boost lasts a minute: 60 - 2.5 leaves 57.5, which the timer shows rounded down. The second
    // one adds its minute, which makes 117.5 less a step, but does not double the power again.
    EXPECT_EQ(Timer("power"), "00:57");
    game.Hub().onGetInstantUpgrade(Boost("power"));
    game.Step();
    EXPECT_EQ(Timer("power"), "01:57");
    EXPECT_EQ(Power(), 2 * plainPower);

    game.Restart();
    // A reference into the live record, so that writing to it below cuts the running boost short.
    float& remainTime = game.Record().instantUpgradeSaveData->appliedUpgrades.at(0).remainTime;
    EXPECT_NEAR(remainTime, 117, 1);
    EXPECT_EQ(Power(), 2 * plainPower);

    remainTime = 0.1f;
    game.StepSeconds(0.2);
    EXPECT_EQ(Power(), plainPower);
    EXPECT_EQ(Timer("power"), "");
    game.Hub().onGetInstantUpgrade(Boost("power"));
    game.Step();
    EXPECT_EQ(Timer("power"), "00:59");
}

TEST(BoostTest, BoostsRunAndEndEachByItself) {
    GameTest game(Clearing());
    // Kept as a reference, so each finalValue call reads the speed of that moment.
    const auto& speed = game.Player().Get<MoveComponent>().moveSpeed;
    const float plainSpeed = speed.finalValue();
    const float plainPower = Power();
    game.Hub().onGetInstantUpgrade(Boost("speed"));
    game.Hub().onGetInstantUpgrade(Boost("power"));
    EXPECT_FLOAT_EQ(speed.finalValue(), 1.5f * plainSpeed);
    EXPECT_EQ(Boost("speed")->amountDesc(), "+50%");

    game.Step();
    game.Hub().onForceDepriveInstantUpgrade(Boost("speed"));
    EXPECT_NEAR(speed.finalValue(), plainSpeed, 0.1f);
    EXPECT_EQ(Timer("speed"), "");
    EXPECT_EQ(Power(), 2 * plainPower);
}

TEST(BoostTest, ASavedBoostThatNoLongerExistsRunsOutUnseen) {
    GameTest::Setup setup = Clearing();
    // No boost has the id gone, and the entry has two seconds left: it must still count down and
    // leave the record, without a timer being made for it.
    setup.prepare = [](BorvaleSaveData& record) { record.instantUpgradeSaveData->appliedUpgrades = {{"gone", 2}}; };
    GameTest game(setup);
    game.StepSeconds(2.1);
    EXPECT_TRUE(game.Record().instantUpgradeSaveData->appliedUpgrades.empty());
    EXPECT_TRUE(game.Main().canvases->instantUpgradeCanvas->buffViews.empty());
}

} // namespace
} // namespace Borvale
