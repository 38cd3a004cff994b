/*
 * Plays builds from start to end in a running game. A test lays out a small map as rows of
 * characters, walks the player onto a building's pad, waits until the build is over and then looks
 * at the world, the inventory or the hub events. Several tests go on to restart the game and check
 * that the result is still there. In cell coordinates the row comes first, then the column, both
 * from 0, just as they index the strings of blocks and props.
 */
#include "borvale/building/BuildingHelpers.h"
#include "borvale/building/BuildingSite.h"
#include "borvale/data/StateOnGameClear.h"
#include "borvale/data/components/FastTravelPointComponent.h"
#include "borvale/data/components/GroundSnowMelterComponent.h"
#include "borvale/data/components/WarmPlaceComponent.h"
#include "borvale/data/views/SleighRenderer.h"
#include "borvale/support/Blocks.h"
#include "borvale/upgrades/ToolUpgradeCanvas.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/Colliders.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "engine/render/Camera.h"
#include "venmora/ecs/system/Canvases.h"
#include "venmora/ingame/combat/HitpointComponent.h"
#include "venmora/ingame/follow/FollowerComponent.h"
#include "venmora/outgame/item/InventoryItemModel.h"

#include <fmt/format.h>

namespace Borvale {
namespace {

// For tests in which the price is not the point: with these amounts, standing on the pad is enough
// to pay, apart from special items.
const std::map<std::string, int> Plenty{{"wood", 999}, {"snow", 999}, {"stone", 999}, {"ore", 999}, {"screw", 99}};

// Counts the followers whose Repairing object is switched on, which is how the tests see who is at
// work. The object is found by its path of names, and a follower without it counts as not working.
int HammersInHand() {
    int count = 0;
    GameTest::Entities().Foreach<FollowerGroup>([&](FollowerGroup& minion) {
        const GameObject* hammer = minion.entity->gameObject->Find("Body/RightArm/RightHand/Repairing");
        count += hammer && hammer->IsActiveSelf();
    });
    return count;
}

// Anything less than a complete path counts as no way through.
bool CanMinionsWalk(const Vector3& from, const Vector3& to) {
    return Navigation::CalculatePath(from, to).status == PathStatus::Complete;
}

TEST(Construction, ABonfireIsLitAndStaysLit) {
    BuildingSite game('1', {.currencies = Plenty});
    // Looked up at each call, so that after the restart it reads the component that is there now.
    const auto warmth = [] { return &BuildingSite::Building().owner->Get<WarmPlaceComponent>(); };
    const auto& melter = game.Building().owner->Get<GroundSnowMelterComponent>();
    // This and the field of view are noted before the build, which must leave both as they were.
    const float interval = melter.meltFrameIntervalBase;
    const float view = Camera::Main().fieldOfView;
    EXPECT_TRUE(warmth()->onlyMeltMode);

    game.StandOnPad();
    ASSERT_TRUE(game.FinishBuild());
    game.StepSeconds(1);
    const float reach = warmth()->trigger->Radius();
    // Whoever stands on the pad is out of the warmth: past the reach by half the pad and a player's width.
    EXPECT_GT(glm::distance(game.Pad(), game.Pivot()), reach + 1.6f + 1.2f);
    // Exact equality is meant here: the snow melts just as far as the warmth reaches.
    EXPECT_EQ(melter.meltingWorldRadius, reach);
    EXPECT_EQ(melter.meltFrameIntervalBase, interval);
    EXPECT_FLOAT_EQ(Camera::Main().fieldOfView, view);
    EXPECT_FALSE(warmth()->onlyMeltMode);

    game.Restart();
    EXPECT_EQ(warmth()->trigger->Radius(), reach);
    EXPECT_FALSE(warmth()->onlyMeltMode);
}

TEST(Construction, ALitBonfireMeltsTheSnowInItsReachAndHealsThoseByIt) {
    GameTest::Setup setup{.currencies = Plenty};
    // Two cells of snow: one in row 3, right beside the bonfire in row 4, and one in the corner at
    // row 1, column 1, out of its reach.
    setup.blocks.assign(10, "~........~");
    setup.blocks.front() = setup.blocks.back() = "~~~~~~~~~~";
    setup.blocks[1] = "~-.......~";
    setup.blocks[3] = "~...-....~";
    setup.props = {"", "", "", "", "    1", "", "", "", "      P"};
    // The setup brings its own blocks, so the site takes it unchanged, props included, and the
    // character passed here places nothing.
    BuildingSite game('1', setup);
    game.StandOnPad();
    // Checked before the build ends, so that its absence later can be put down to the fire.
    ASSERT_TRUE(SnowAt(3, 4));
    ASSERT_TRUE(game.FinishBuild());
    game.StepSeconds(1);
    EXPECT_FALSE(SnowAt(3, 4));
    EXPECT_TRUE(SnowAt(1, 1));

    game.PushTowards(game.Pivot(), 2);
    // A reference into the component, so the line below wounds the player and the later check
    // reads the healed value: from 1 to at least 4 within a second. It is not used after the
    // restart.
    int& points = game.Player().Get<HitpointComponent>().currentHP;
    points = 1;
    game.StepSeconds(1);
    EXPECT_GE(points, 4);

    game.Restart();
    EXPECT_FALSE(SnowAt(3, 4));
    EXPECT_TRUE(SnowAt(1, 1));
}

TEST(Construction, ACoveredBuildingShowsOnceItsSnowIsDug) {
    // The bonfire stands on the map's one cell of snow, in row 1, column 2, and the player has a
    // shovel to dig it out.
    BuildingSite game('3', {.blocks = {"~~~~~", "~.-.~", "~...~", "~...~", "~~~~~"},
                            .props = {"", "  3", "", "  P"},
                            .items = {"shovel"}});
    const GameObject& bonfire = *game.Building().owner->gameObject;
    game.StepSeconds(1);
    EXPECT_FALSE(bonfire.IsActiveSelf());
    game.PushTowards(game.Pivot(), 1);
    EXPECT_TRUE(game.StepUntil([&] { return bonfire.IsActiveSelf(); }));
}

// The cell of a prop never streams out, so this one is wide enough to lie under its neighbour.
TEST(Construction, ACoveredBuildingIsCoveredAgainWhenItsSnowStreamsBackIn) {
    const std::string row(45, '.');
    GameTest::Setup setup{.blocks = {row, ".-" + row.substr(2), row, row}, .props = {"", "  3", "", "  P"}};
    // This template makes a bonfire that starts out covered and has a site box of size 5. The
    // bonfire is in column 2 and the snow in column 1, so the box has to reach over from one cell
    // to the next.
    setup.harness.files["templates/building/BonfireGlacier.json"] = R"({"include": "templates/building/Bonfire",
        "components": {"EntityComponent": {"BuildingComponent": {"isInitCovered": true}}},
        "children": {"Site": {"components": {"BoxCollider": {"size": 5}}}}})";
    BuildingSite game('3', setup);
    const GameObject& bonfire = *game.Building().owner->gameObject;
    game.StepSeconds(1);
    ASSERT_FALSE(bonfire.IsActiveSelf());
    // Column 43 is far enough away for the snow to stream out, which uncovers the bonfire. Going
    // back to column 2 brings in the snow, and with it the cover.
    game.Player().transform->SetPosition(game.Cell(3, 43));
    ASSERT_TRUE(game.StepUntil([&] { return bonfire.IsActiveSelf(); }));
    game.Player().transform->SetPosition(game.Cell(3, 2));
    EXPECT_TRUE(game.StepUntil([&] { return !bonfire.IsActiveSelf(); }));
}

TEST(Construction, HelpersRaiseTheAirplaneUntilTheRunIsWon) {
    BuildingSite game(
        'A',
        {.currencies = Plenty, .items = {"goalpiece_propeller", "goalpiece_wing", "goalpiece_engine"}, .minions = 12});
    // Each round builds one level, with the number of hammers expected at work at the same time.
    for (const int helpers : {0, 2, 3}) {
        game.StandOnPad();
        ASSERT_TRUE(game.StepUntil([&] { return !game.IsPlayable() && HammersInHand() == helpers; })) << helpers;
        // Whoever was sent to help is a follower again before the player may act. The build must
        // not be over yet, because FinishBuild starts to listen for its end only when it is
        // called.
        ASSERT_TRUE(game.StepUntil([] { return GameTest::FollowerCount() == 12; }));
        EXPECT_FALSE(game.IsPlayable()) << "the camera is still on the airplane";
        ASSERT_TRUE(game.FinishBuild());
        EXPECT_EQ(HammersInHand(), 0);
    }
    // Three levels have used up the wing but not the engine, which is left for the fourth and
    // last.
    EXPECT_EQ(game.Amount("goalpiece_wing"), 0);
    EXPECT_EQ(game.Amount("goalpiece_engine"), 1);

    size_t passengers = 0;
    game.Hub().onGameClearBV.Subscribe(&game,
                                       [&](const StateOnGameClear& state) { passengers = state.minions.size(); });
    game.StandOnPad();
    // All 12 minions have to be in the state that the win hands over, so the helpers of earlier
    // levels must not be lost.
    EXPECT_TRUE(game.StepUntil([&] { return passengers == 12; }));
}

TEST(Construction, AFinishedAirplaneInTheSaveWinsOnceLoaded) {
    // Level 4 is the finished airplane. The test does not wait for loading, because it has to
    // subscribe before the win is announced.
    BuildingSite game('A', {.prepare = BuildingSite::AtLevel("airplane0", 4), .waitsUntilLoaded = false});
    // The earliest moment that the test waits for: the master system exists, but loading still has
    // to finish.
    ASSERT_TRUE(game.StepUntil([] { return GameTest::Main().masterSystem != nullptr; }));
    int wins = 0;
    game.Hub().onGameClearBV.Subscribe(&game, [&](const StateOnGameClear&) { ++wins; });
    ASSERT_TRUE(game.StepUntil([] { return GameTest::Main().isFinishedLoading; }));
    // A few more steps, so that a second announcement would be counted as well and fail the test.
    game.Step(5);
    EXPECT_EQ(wins, 1);
}

TEST(Construction, TheAntennaSearchesForEachPieceInTurn) {
    BuildingSite game('N', {.currencies = Plenty, .minions = 8});
    std::vector<std::string> searches;
    game.Hub().onStartSearchFieldItem.Subscribe(
        &game, [&](const Asset<InventoryItemModel>& item) { searches.emplace_back(item->Name()); });
    for (int level = 1; level <= 3; ++level) {
        game.StandOnPad();
        ASSERT_TRUE(game.FinishBuild());
    }
    // Matches only these three in this order, so a repeated or additional search fails too.
    EXPECT_THAT(searches, testing::ElementsAre("propeller", "wing", "engine"));

    // The name of the last child under the renderer root tells which model is shown. It is read
    // anew after the restart and must be the same as before.
    const auto model = [] { return BuildingSite::Building().rendererRoot->gameObject->Children().back()->name; };
    const std::string built = model();
    game.Restart();
    EXPECT_EQ(model(), built);
}

TEST(Construction, HelpersWhoNeverArriveAreGivenUpOn) {
    BuildingSite game('N', {.currencies = Plenty, .minions = 2});
    // Moves each work place to its parent's origin, where the helpers are never taken to have
    // arrived.
    for (auto& place :
         game.Building().owner->Get<AssignTargetComponent>().module.As<AssignTarget_FollowerBuilding>()->assignDatas)
        place.assignPos->SetLocalPosition({});
    game.StandOnPad();
    // Waits up to 45 seconds instead of the usual 15, since the build goes on only after the time
    // for arriving has run out.
    ASSERT_TRUE(game.FinishBuild(45));
    // Shows that the build ended by way of the time-out and not because the helpers arrived after
    // all.
    EXPECT_THAT(game.Logged(LogLevel::Warning), testing::Contains("ConstructEffect_Common: Timeout"));
    EXPECT_EQ(game.FollowerCount(), 2);
}

// Plays one map with a finished workshop that names no canvas and an antenna whose module is the
// given JSON. The checks sit in a function of their own because a failed ASSERT leaves only the
// function it is in, so the caller's loop still plays the next case.
void PlayWithoutPlugIns(const char* places) {
    GameTest::Setup setup{.currencies = Plenty, .minions = 2};
    setup.blocks.assign(12, "~..........~");
    setup.blocks.front() = setup.blocks.back() = "~~~~~~~~~~~~";
    setup.props = {"", "", "  W", "", "", "", "       N", "", "", "    P"};
    setup.prepare = BuildingSite::AtLevel("workshop0", 1);
    // The text goes through fmt, so doubled braces stand for single ones and the lone pair after
    // module takes the argument. A and B are there for the case whose assignDatas name them.
    setup.harness.files["templates/building/CrewBuilding.json"] = fmt::format(
        R"({{"include": "templates/building/Building", "components": {{"EntityComponent": {{
            "BuildingComponent": {{"constructEffect": {{"$type": "ConstructEffect_Common"}}}},
            "AssignTargetComponent": {{"module": {}}}}}}}, "children": {{"A": {{"position": [2.3, 0, 0.7]}},
            "B": {{"position": [-0.7, 0, -2.3]}}}}}})",
        places);
    // Takes the real template and changes just its canvas, so the rest of the workshop stays as it
    // is in the game.
    std::string workshop = ReadFile(ProgramFolder() / "assets/templates/upgrades/Workshop.json");
    const std::string canvas = R"("targetCanvas": "ToolUpgradeCanvas")";
    // Without this check a changed template would make the replace below throw, since its position
    // would be npos.
    ASSERT_NE(workshop.find(canvas), std::string::npos);
    setup.harness.files["templates/upgrades/Workshop.json"] =
        workshop.replace(workshop.find(canvas), canvas.size(), R"("targetCanvas": null)");
    GameTest game(setup);
    ASSERT_EQ(game.FollowerCount(), 2);

    // The workshop's own cell. After a second on it the upgrade canvas must still be closed.
    ASSERT_TRUE(game.WalkTo(game.Cell(2, 2)));
    game.StepSeconds(1);
    EXPECT_FALSE(game.Main().canvases->toolUpgradeCanvas->isShow());
    ASSERT_TRUE(game.WalkTo(game.Cell(5, 4)));

    const CurrencyTakePointComponent* antenna = nullptr;
    // There are two buildings on this map, so the pad is chosen by id; BuildingSite::Point would
    // give whichever comes first.
    game.Entities().Foreach<CurrencyTakePointGroup>([&](CurrencyTakePointGroup& point) {
        if (point.data1->id == "antenna0") antenna = &*point.data1;
    });
    ASSERT_TRUE(antenna);
    ASSERT_TRUE(game.WalkTo(antenna->trigger->transform->Position()));
    // That the player may no longer act is the sign that the build has begun.
    ASSERT_TRUE(game.StepUntil([&] { return !game.Main().gameStat.playable; }, 5));
    game.StepSeconds(5);
    EXPECT_EQ(game.FollowerCount(), 2) << "nobody is sent";
    ASSERT_TRUE(game.StepUntil([&] { return game.Main().gameStat.playable; }, 40));
    EXPECT_THAT(game.Logged(LogLevel::Warning), testing::Contains("ConstructEffect_Common: Timeout"));
    EXPECT_EQ(antenna->owner->Get<BuildingComponent>().currentLevel, 1);
    EXPECT_EQ(game.FollowerCount(), 2);
}

// Content may leave a plug-in out, as null, or give one of another kind: a crew building without work places of its
// own is raised by nobody once its time is out, and a spot that names no canvas opens none.
TEST(Construction, ACrewBuildingAndASpotWithoutTheirPlugInsPlayOnWithoutThem) {
    // First no module at all, then one of a class that a crew building does not use.
    for (const char* places : {"null", R"({"$type": "AssignTarget_HarvesterFollower", "assignDatas": ["A", "B"]})"}) {
        SCOPED_TRACE(places);
        PlayWithoutPlugIns(places);
    }
}

TEST(Construction, TheBigBombOpensTheWay) {
    // The bomb's site fills the one gap in the wall of row 2, with the player below it and the
    // goal in row 1 above.
    BuildingSite game('B', {.blocks = {"~~~~~", "~...~", "~#.#~", "~...~", "~...~", "~...~", "~~~~~"},
                            .props = {"", "", "  B", "", "", " P"},
                            .currencies = Plenty,
                            .items = {"bigbomb"}});
    const Vector3 beyond = game.Cell(1, 2);
    EXPECT_FALSE(CanMinionsWalk(game.Pad(), beyond));
    game.StandOnPad();
    ASSERT_TRUE(game.FinishBuild());
    EXPECT_EQ(game.Amount("bigbomb"), 0);
    // Player and minions are checked separately: the player really walks there, while for the
    // minions a complete path is enough.
    EXPECT_TRUE(game.WalkTo(beyond));
    EXPECT_TRUE(CanMinionsWalk(game.Pad(), beyond));

    game.Restart();
    EXPECT_TRUE(CanMinionsWalk(game.Pad(), beyond));
}

TEST(Construction, ABridgeIsTheOnlyWayOverTheWater) {
    GameTest::Setup setup{.blocks = {"~~~~~~~~~", "~...=...~", "~...=...~", "~...=...~", "~~~~~~~~~"},
                          .props = {"", "", " P  b"},
                          .currencies = Plenty,
                          .minions = 1};
    BuildingSite game('b', setup);
    // The distance from the bridge's middle along each axis, whichever side the player is on.
    const auto offset = [] { return glm::abs(GameTest::Player().transform->Position() - BuildingSite::Pivot()); };
    // Pushes the player at the water in rows 1 and 3, on either side of the bridge in row 2. Each
    // try begins and ends on the near bank, so that the next one starts from a known place.
    const auto expectNoWayIntoTheWater = [&] {
        for (const int line : {1, 3}) {
            ASSERT_TRUE(game.WalkTo(game.Cell(2, 2)) && game.WalkTo(game.Cell(line, 2)));
            game.PushTowards(game.Cell(line, 6), 1.5);
            // Short of the water, or taken in by the bridge's mouth onto its deck.
            const Vector3 at = game.Player().transform->Position() - game.Pivot();
            // Measured from the bridge's middle: x = -2 is still on the bank and passes, x = 0
            // with z = 1 is on the deck and passes, x = 0 with z = 2.5 is in the water and fails.
            EXPECT_TRUE(at.x < -1.5f || std::abs(at.z) < 1.4f) << at.x << ", " << at.z;
            ASSERT_TRUE(game.WalkTo(game.Cell(line, 2)));
        }
        ASSERT_TRUE(game.WalkTo(game.Cell(2, 2)));
    };
    expectNoWayIntoTheWater();
    EXPECT_FALSE(CanMinionsWalk(game.Cell(2, 1), game.Cell(2, 7)));
    EXPECT_FALSE(game.WalkTo(game.Pivot(), 1.5));
    // There is no StandOnPad before this, as the attempt to reach the bridge has already started
    // the build.
    ASSERT_TRUE(game.FinishBuild());

    // The first run checks the new bridge, the second the one that is there after a restart.
    for (int run = 0; run < 2; ++run) {
        ASSERT_TRUE(game.WalkTo(game.Pivot()));
        // Pushes from the middle of the deck towards the water beside it; the player has to stay
        // within 1.5 of the centre line.
        game.PushTowards(game.Cell(1, 4), 1);
        EXPECT_LT(offset().z, 1.5f);
        EXPECT_TRUE(game.WalkTo(game.Cell(2, 7)));
        const Transform& minion = *game.Entities().GetFirst<FollowerGroup>()->transform;
        // Column 4 is the water, so a minion past column 5 has followed the player over the
        // bridge.
        EXPECT_TRUE(game.StepUntil([&] { return minion.Position().x > game.Cell(2, 5).x; }));
        expectNoWayIntoTheWater();
        game.Restart();
    }
}

// Walking at the bridge, straight but off its middle or at an angle, the player slides in and ends up over there.
TEST(Construction, ABridgeTakesInThoseWhoWalkAtItFromAnAngle) {
    GameTest::Setup setup{.blocks = {"~~~~~~~~~~~", "~....=....~", "~....=....~", "~....=....~", "~....=....~",
                                     "~....=....~", "~~~~~~~~~~~"},
                          .props = {"", "", "", "     b", "", " P"},
                          .prepare = BuildingSite::AtLevel("bridge0", 1)};
    BuildingSite game('b', setup);
    struct Approach {
        Vector3 from; // off the bridge's middle
        Vector3 heading;
    };
    // Six approaches come from the left and two from the right, each with its own distance from
    // the centre line and its own angle.
    for (const auto& [from, heading] : {Approach{{-7, 0, 1.2f}, {1, 0, 0}}, Approach{{-7, 0, -2.6f}, {1, 0, 0}},
                                        Approach{{-7.5f, 0, 4}, {1, 0, -0.7f}}, Approach{{-8, 0, -4}, {1, 0, 1}},
                                        Approach{{-9, 0, -5}, {1, 0, 1}}, Approach{{-7, 0, -4}, {1, 0, 1.2f}},
                                        Approach{{7, 0, 1.9f}, {-1, 0, 0}}, Approach{{8, 0, -3}, {-1, 0, 0.5f}}}) {
        SCOPED_TRACE(from.z);
        game.Player().transform->SetPosition(game.Pivot() + from);
        game.StepSeconds(0.2);
        game.Steer(heading);
        // The product is negative only on the side opposite the start. From x = -9 the player has
        // to get more than 4 past the middle, since 4 times -9 is -36; from x = 8, more than 4.5
        // the other way.
        const auto isAcross = [&] { return (game.Player().transform->Position().x - game.Pivot().x) * from.x < -36; };
        EXPECT_TRUE(game.StepUntil(isAcross, 4));
        // Ends the steering, so that it does not carry over into the next approach.
        game.Release();
    }
}

TEST(Construction, AHiddenBuildingAppears) {
    GameTest::Setup setup{.currencies = Plenty};
    // Gives the workshop the definition that keeps its model hidden until it is built.
    setup.harness.files["templates/upgrades/Workshop.json"] =
        R"({"include": "templates/building/Building", "components": {
        "EntityComponent": {"BuildingComponent": {"buildingDefinition": {"$type": "BuildingDefinition_Appear"}}}}})";
    BuildingSite game('W', setup);
    EXPECT_FALSE(game.Building().rendererRoot->gameObject->IsActiveSelf());
    game.StandOnPad();
    ASSERT_TRUE(game.FinishBuild());
    EXPECT_TRUE(game.Building().rendererRoot->gameObject->IsActiveSelf());
    // The model must also have its full size once the build is over, not just be switched on.
    EXPECT_THAT(game.Building().rendererRoot->LocalScale(), IsNear(Vector3(1)));

    game.Restart();
    EXPECT_TRUE(game.Building().rendererRoot->gameObject->IsActiveSelf());
}

// The two ends stand in for props that are placed without further ado.
TEST(Construction, BuildingOneSleighOpensBothEnds) {
    GameTest::Setup setup{.currencies = Plenty};
    // Closing half of both templates. The pieces are no valid JSON by themselves: point closes the
    // EntityComponent that the text before it opens, and End closes the components, the children
    // and the whole object.
    constexpr const char* End = R"("SleighRenderer": {"nonBuiltViewRoot": "Outline", "builtViewRoot": "Model"}},
        "children": {"Outline": {}, "Model": {}, "Seat": {"position": [0, 0, 3], "components": {
            "BoxCollider": {"isTrigger": true}, "TriggerEnterHandler": {}, "TriggerExitHandler": {}}}}})";
    const std::string point = R"("FastTravelPointComponent": {"id": "pair", "trigger": "Seat",
        "triggerEnterHandler": "Seat", "triggerExitHandler": "Seat"}}, )";
    // This end has a travel point but no BuildingComponent, so it can open only through the other
    // one, which has the same id.
    setup.harness.files["templates/converter/Sawmill.json"] = R"({"components": {"EntityComponent": {)" + point + End;
    setup.harness.files["templates/upgrades/Workshop.json"] =
        R"({"include": "templates/building/Building", "components": {
        "EntityComponent": {"BuildingComponent": {"buildingDefinition": {"$type": "BuildingDefinition_Sleigh"}}, )" +
        point + End;
    setup.blocks.assign(6, "......");
    setup.props = {"", "", " S  W", "", " P"};
    BuildingSite game('W', setup);
    const auto openEnds = [] {
        // An end counts as open when its trigger is enabled, the built view is on and the outline
        // is off, so a half-switched one is not counted.
        return GameTest::Entities().GetEntityNumbersFromPredicate<FastTravelPointGroup>([](FastTravelPointGroup& end) {
            const auto& view = end.entity->gameObject->RequireComponent<SleighRenderer>();
            return end.data1->trigger->IsEnabled() && view.builtViewRoot->IsActiveSelf() &&
                   !view.nonBuiltViewRoot->IsActiveSelf();
        });
    };
    EXPECT_EQ(openEnds(), 0);
    game.StandOnPad();
    ASSERT_TRUE(game.FinishBuild());
    // One build, yet two open ends: the partner opens without a pad of its own.
    EXPECT_EQ(openEnds(), 2);
}

} // namespace
} // namespace Borvale
