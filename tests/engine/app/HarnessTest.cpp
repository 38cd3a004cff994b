/*
 * Tests the test harness itself: which logged errors fail a test, and whether a seed with a fixed
 * step makes a run repeatable. Failures that are meant to happen are caught with
 * EXPECT_NONFATAL_FAILURE.
 */
#include "support/Harness.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Register.h"

#include <gtest/gtest-spi.h>

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Thrower : Component {
    void Update() override { Fail("Thrown in a frame"); }
    REFLECT(Thrower, Component)
};

Game WithThrower() {
    return {.registerTypes = [](TypeRegistry& types) { types.Add<Thrower>(); }};
}

TEST(Harness, AnErrorThatTheTestDidNotTakeFailsIt) {
    // The harness lives inside the block because an error left untaken fails the test when the
    // harness ends, and that must happen while failures are being caught.
    EXPECT_NONFATAL_FAILURE(
        {
            const Harness app;
            Log::Error("Left behind");
        },
        "Left behind");
    EXPECT_NONFATAL_FAILURE(
        {
            Harness app({.game = WithThrower()});
            GameObject::Create("Thrower").AddComponent<Thrower>();
            app.Step();
        },
        "Thrown in a frame");

    Harness app({.game = WithThrower()});
    Log::Warning("Only a warning");
    Log::Error("Expected");
    GameObject::Create("Thrower").AddComponent<Thrower>();
    app.Step();
    // An exception from Update does not leave Step but is logged as an error, in order with the
    // others. Taking the errors keeps this test passing.
    EXPECT_THAT(app.TakeErrors(), ElementsAre("Expected", HasSubstr("Thrown in a frame")));
    EXPECT_THAT(app.Logged(LogLevel::Warning), ElementsAre("Only a warning"));
}

TEST(Harness, ASeedAndAFixedStepRepeatARun) {
    const auto play = [](uint64_t seed) {
        Harness app({.seed = seed, .step = 0.1});
        app.Step(20);
        EXPECT_FLOAT_EQ(Time::UnscaledElapsed(), 2);
        // Drawn after the twenty frames, so it also reveals a frame that used up random numbers
        // differently.
        return Random::Value();
    };
    const float first = play(3);
    EXPECT_EQ(play(3), first);
    EXPECT_NE(play(4), first);
}

} // namespace
} // namespace Engine
