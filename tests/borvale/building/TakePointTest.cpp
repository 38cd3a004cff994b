/*
 * Checks how standing on a pad pays for a building level by level, in a simulated game that
 * BuildingSite sets up and whose current take point Point() returns. A test puts prices, money or
 * an already reached level into a GameTest::Setup, stands the player on the pad, lets time pass,
 * and reads the result from the amounts, the level and the billboard's rows. Restart shows what
 * outlives a session. The price lookup is also checked on a bare table, without a game.
 */
#include "borvale/building/BuildingSite.h"
#include "borvale/building/CurrencyTakeRequirementView.h"
#include "borvale/building/RequireInventoryItemView.h"
#include "borvale/data/views/RequireCurrencyView.h"
#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Assets.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"
#include "venmora/ecs/entity/EntityComponent.h"
#include "venmora/outgame/item/InventoryItemModel.h"

namespace Borvale {
namespace {

using testing::ElementsAre;

// The text in datas goes between the list's brackets as raw JSON, one object per level, so an
// empty string gives an id without any levels. Doubled braces come out of fmt::format as single
// ones.
GameTest::Setup Priced(const std::string& id, const std::string& datas, GameTest::Setup setup) {
    setup.harness.files["data/stage/Prices.json"] = fmt::format(
        R"({{"$type": "StageCurrencyTakeDatabase", "dict": {{"{}": {{"outOfRangeMode": "None", "datas": [{}]}}}}}})",
        id, datas);
    return setup;
}

// Skips rows that are switched off, so a currency paid in full drops out of the result instead of
// showing as 0.
std::vector<std::string> ShownRows() {
    std::vector<std::string> rows;
    for (const auto& row : BuildingSite::Point().requireCurrencyView->requireCurrencyViews.rows)
        if (row->gameObject->IsActiveInHierarchy()) rows.push_back(row->text->GetText());
    return rows;
}

// Level 0 costs 25 wood and 5 snow, level 1 costs 9 wood.
constexpr const char* WoodAndSnow =
    R"({"data/items/Currencies#wood": 25, "data/items/Currencies#snow": 5}, {"data/items/Currencies#wood": 9})";

TEST(TakePoint, TakesSharesFromAPlayerWhoStandsStillAndRemembersThem) {
    BuildingSite game('1', Priced("bonfireCamp0", WoodAndSnow, {.currencies = {{"wood", 20}, {"snow", 50}}}));
    game.StandOnPad();
    game.StepSeconds(0.9);
    ASSERT_TRUE(game.WalkTo(game.Pad() + Vector3(0.8f, 0, 0)));
    game.StepSeconds(1);
    EXPECT_THAT(ShownRows(), ElementsAre("25", "5")) << "moving restarts the wait";

    // The first share comes between 1 and 1.2 seconds after the stop, so the 0.9 seconds stood
    // before the move did not count.
    ASSERT_TRUE(game.StepUntil([] { return GameTest::Amount("wood") < 20; }, 0.2));
    // One share took 3 wood and 1 snow.
    EXPECT_THAT(ShownRows(), ElementsAre("22", "4"));
    game.StepSeconds(2);
    // All 20 wood are paid and 25 - 20 = 5 are still owed. The snow row is gone because its 5 are
    // covered, which leaves 50 - 5 = 45.
    EXPECT_THAT(ShownRows(), ElementsAre("5"));
    EXPECT_EQ(game.Amount("snow"), 45);

    game.Restart();
    game.StandOnPad();
    // The debt that was left must come back, not the full price of 25.
    EXPECT_THAT(ShownRows(), ElementsAre("5"));
    ASSERT_TRUE(game.WalkTo(game.Pad() + Vector3(0, 0, -3)));
    game.StepSeconds(0.5);
    EXPECT_FALSE(game.Point().requireCurrencyView->canvasRoot->gameObject->IsActiveSelf());
}

// Seen from above: the part of the ground that a box covers.
std::pair<Vector2, Vector2> Footprint(const Bounds& bounds) {
    return {{bounds.min.x, bounds.min.z}, {bounds.max.x, bounds.max.z}};
}

TEST(TakePoint, EveryPadOfTheStageTakesWhereItIsDrawn) {
    const GameTest game;
    int count = 0;
    game.Entities().Foreach<CurrencyTakePointGroup>([&](CurrencyTakePointGroup& group) {
        const CurrencyTakePointComponent& point = *group.data1;
        SCOPED_TRACE(point.id);
        // Stays empty until a mark is found, then grows to enclose each further one.
        std::optional<Bounds> drawn;
        point.padView->ForEachInTree([&](GameObject& part) {
            // The marks of the pad itself, at rest, and not what a site lays beside them.
            const auto* mark = part.GetComponent<MeshRenderer>();
            if (!mark || (part.name != "Plate" && part.name != "Corners")) return;
            part.transform->SetLocalScale(Vector3(1));
            const Bounds bounds = mark->WorldBounds();
            drawn = drawn ? Bounds{glm::min(drawn->min, bounds.min), glm::max(drawn->max, bounds.max)} : bounds;
        });
        // Inside the lambda this leaves only the current pad, so the others are still checked.
        ASSERT_TRUE(drawn);
        const auto [low, high] = Footprint(point.trigger->GetBounds());
        const auto [drawnLow, drawnHigh] = Footprint(*drawn);
        EXPECT_THAT(low, IsNear(drawnLow, 0.05f));
        EXPECT_THAT(high, IsNear(drawnHigh, 0.05f));
        ++count;
    });
    // Without a lower limit the test would pass on a stage where the loop finds no pads.
    EXPECT_GE(count, 12);
}

TEST(TakePoint, TheBillboardComesBackForAPlayerWhoReturnsWhileItHides) {
    BuildingSite game('1');
    game.StandOnPad();
    const CurrencyTakeRequirementView& billboard = *game.Point().requireCurrencyView;
    // The position is set directly because walking back would take time in which the Hide state
    // could end.
    game.Player().transform->SetPosition(game.Pad() + Vector3(0, 0, -4));
    ASSERT_TRUE(game.StepUntil([&] { return billboard.animator->CurrentState().name == "Hide"; }));
    game.Player().transform->SetPosition(game.Pad());
    game.StepSeconds(1);
    EXPECT_TRUE(billboard.canvasRoot->gameObject->IsActiveSelf());
}

TEST(TakePoint, TakesOneLevelAVisitAndClosesAfterTheLast) {
    // 50 wood would cover both levels, 25 + 9, so it is not a lack of money that stops the second
    // one during the first visit.
    BuildingSite game('1', Priced("bonfireCamp0", WoodAndSnow, {.currencies = {{"wood", 50}, {"snow", 5}}}));
    game.StandOnPad();
    ASSERT_TRUE(game.FinishBuild());
    game.StepSeconds(2);
    EXPECT_EQ(game.Amount("wood"), 25);
    EXPECT_TRUE(game.Point().requireCurrencyView->canvasRoot->gameObject->IsActiveSelf());
    EXPECT_THAT(ShownRows(), ElementsAre("9")) << "the next level's price, for the next visit";

    // Standing on the pad anew counts as the next visit, which pays the 9 wood. The table has no
    // third level, so pad and billboard both go away.
    game.StandOnPad();
    ASSERT_TRUE(game.FinishBuild());
    EXPECT_EQ(game.Building().currentLevel, 2);
    EXPECT_FALSE(game.Point().padView->IsActiveSelf());
    EXPECT_FALSE(game.Point().requireCurrencyView->gameObject->IsActiveSelf());
}

TEST(TakePoint, WaitsForTheItemAndTheHelpers) {
    BuildingSite game(
        'A', Priced("airplane0", R"({}, {"reqFriend": 1})", {.prepare = BuildingSite::AtLevel("airplane0", 1)}));
    game.StandOnPad();
    game.StepSeconds(2);
    const auto icon = game.Point()
                          .requireCurrencyView->gameObject->GetComponentInChildren<RequireInventoryItemView>()
                          ->requirementInfoInstances.at(0);
    EXPECT_TRUE(icon.animator->GetBool("emplasis"));
    EXPECT_LT(icon.image->color.r, 1);

    game.Hub().onGetInventoryItem(Assets::Load<InventoryItemModel>("data/items/Items#propeller"), 1);
    game.StepSeconds(1);
    EXPECT_EQ(icon.image->color.r, 1);
    // The item is there but the one helper is not, so the level holds and the propeller is not
    // used up.
    EXPECT_EQ(game.Point().level, 1);
    EXPECT_EQ(game.Amount("goalpiece_propeller"), 1);
}

// GetData returns a pointer into datas, or null when the level has no price. Subtracting the start
// of the list turns the pointer into an index, so each string shows one character for each level
// from -1 to 4.
TEST(TakePoint, APriceTableEndsClampsOrLoops) {
    TakeRequirementDefinition table;
    const auto entriesFor = [&](OutOfRangeMode mode) {
        table.outOfRangeMode = mode;
        std::string entries;
        for (int level = -1; level <= 4; ++level) {
            const CurrencyTakeData* price = table.GetData(level);
            entries += price ? std::to_string(price - table.datas.data()) : "-";
        }
        return entries;
    };
    // An empty table has nothing to loop over and must give null for every level instead of
    // dividing by its size.
    EXPECT_EQ(entriesFor(OutOfRangeMode::Loop), "------");
    table.datas.resize(3);
    EXPECT_EQ(entriesFor(OutOfRangeMode::None), "-012--");
    EXPECT_EQ(entriesFor(OutOfRangeMode::Clamp), "001222");
    // Looping works downwards too: level -1 gives the last entry, 2, and level 3 starts again at
    // 0.
    EXPECT_EQ(entriesFor(OutOfRangeMode::Loop), "201201");
}

// A level outside the table must neither crash nor be corrected: it stays as restored, while the
// building shows its "Cold" part below the range and "Beacon" above it.
TEST(TakePoint, SurvivesTablesThatLackTheLevel) {
    for (const int level : {-3, 40}) {
        BuildingSite game('1', {.prepare = BuildingSite::AtLevel("bonfireCamp0", level)});
        game.StandOnPad();
        game.StepSeconds(1.5);
        EXPECT_EQ(game.Point().level, level);
        EXPECT_TRUE(game.Building().rendererRoot->gameObject->Find(level < 0 ? "Cold" : "Beacon"));
    }
}

TEST(TakePoint, ARestoredLevelBeyondTheHeightsKeepsTheLastHeight) {
    BuildingSite game('A', {.prepare = BuildingSite::AtLevel("airplane0", 3)});
    game.StandOnPad();
    EXPECT_FLOAT_EQ(game.Point().requireCurrencyView->canvasRoot->transform->Position().y,
                    game.Point().yOffsetEveryLevels.back());
}

TEST(TakePoint, WithoutAPriceTableTakesNothing) {
    // The only price list belongs to another id, so the lookup for this building finds none.
    BuildingSite game('1', Priced("other", "", {}));
    game.StandOnPad();
    game.StepSeconds(1.5);
    EXPECT_EQ(game.Point().level, 0);
}

TEST(TakePoint, ALevelBeyondTheConditionsListHasNoCondition) {
    // Empty prices ask for nothing, so standing on the pad is enough to go from level 1 to 2.
    BuildingSite game('B', Priced("boulder0", "{}, {}", {.prepare = BuildingSite::AtLevel("boulder0", 1)}));
    game.StandOnPad();
    ASSERT_TRUE(game.FinishBuild());
    EXPECT_EQ(game.Point().level, 2);
}

TEST(TakePoint, RevealsAFacilityAndFreesThePlayerFromIt) {
    GameTest::Setup setup;
    // Builds on the ordinary take point and adds a free single level that reveals the child Mill,
    // a box of size 3 placed 5 units from the pad.
    setup.harness.files["templates/converter/Sawmill.json"] = R"({"include": "templates/building/TakePoint",
        "components": {"EntityComponent": {"CurrencyTakePointComponent": {"id": "mill", "reqDefinition": {"datas": [{}]},
            "correspondingAct": {"$type": "TCA_ActivateFacility", "targetEC": "Mill"}}}},
        "children": {"Mill": {"position": [0, 0, 5], "components": {"EntityComponent": {}, "BoxCollider": {"size": 3}}}}})";
    BuildingSite game('S', setup);
    // Looked up afresh on each call, so that it also finds the mill of the game that Restart
    // brings up.
    const auto mill = [] { return BuildingSite::Point().owner->gameObject->Find("Mill"); };
    const auto isThere = [&] {
        return mill()->IsActiveSelf() && mill()->RequireComponent<EntityComponent>().ToEntity().isAlive;
    };
    EXPECT_FALSE(isThere());

    game.StandOnPad();
    ASSERT_TRUE(game.StepUntil(isThere));
    bool isBuilt = false;
    game.Hub().cbConstructEffectCompleted.Subscribe(&game, [&] { isBuilt = true; });
    ASSERT_TRUE(game.StepUntil([&] {
        // Holds the player in the middle of the mill until the construction effect ends;
        // afterwards the player must be found back within 1 unit of the pad.
        if (!isBuilt) game.Player().transform->SetPosition(mill()->transform->Position());
        return isBuilt;
    }));
    EXPECT_LT(glm::distance(game.Player().transform->Position(), game.Pad()), 1);

    game.Restart();
    EXPECT_TRUE(isThere());
}

} // namespace
} // namespace Borvale
