/*
 * Runs the quest chain loaded from data/quests/Quests and checks that its quests, the buildings on
 * the stage and the points that take payment agree. Some tests walk the chain from its start, with
 * PlayOnToNextQuest and Complete in turn for each quest; the others write a later place into the
 * save record before the game starts and play from there. Buildings are looked up among the
 * entities of the running game, so a QuestGame has to exist before Building, PadOf or BoundIds is
 * called.
 */
#include "borvale/data/World.h"
#include "borvale/data/components/BuildingComponent.h"
#include "borvale/data/components/CurrencyTakePointComponent.h"
#include "borvale/quests/BN_TQR_ShowBuildReqCurrencyList.h"
#include "borvale/quests/MissionCounts.h"
#include "borvale/quests/QuestGame.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Assets.h"
#include "venmora/ecs/resources/MissionImplementations.h"

namespace Borvale {
namespace {

// The index of a quest in this list is the number that the save record keeps as progress, which
// SkipTo relies on. The result refers into the loaded asset and holds as long as that stays
// loaded.
const std::vector<Asset<TutorialQuestDefinition>>& Chain() {
    return Assets::Load<MissionImplementations>("data/quests/Quests")->tutorialQuest.questLists;
}

const GameObject& Building(const std::string& id) {
    const Entity* found = GameTest::Entities().GetFirstFromPredicate<ConstructionGroup>(
        [&](const Entity& entity) { return entity.Get<BuildingComponent>().id == id; });
    // Fail must not return here, because the next line dereferences the pointer.
    if (!found) Fail("The stage has no {}", id);
    return *found->gameObject;
}

Vector3 PadOf(const std::string& id) {
    return Building(id).Find("Pad")->transform->Position();
}

// Saves the index of the named quest as the progress, so that the game starts with it. The name
// comes first so that std::bind_front can turn this into a prepare callback. A name that is not in
// the chain yields the chain's size, which is past its last quest.
void SkipTo(std::string_view name, BorvaleSaveData& record) {
    const auto quest = std::ranges::find(Chain(), name, [](const auto& each) { return each->missionName; });
    record.tutorialQuestSaveData->tutorialQuestProgress = static_cast<int>(quest - Chain().begin());
}

std::vector<std::string> BoundIds() {
    std::vector<std::string> ids;
    for (const auto& [cell, building] : QuestGame::Stat().bindActiveBuildings) ids.push_back(building->id);
    return ids;
}

// A quest names its building by id and by cell, and both must follow the stage.
void ExpectBuildingReady(const TutorialQuestDefinition& quest, const std::string& id) {
    // By the time its quest runs, the building must be out of the bindings, or the player could
    // not pay for it.
    EXPECT_THAT(BoundIds(), testing::Not(testing::Contains(id)));
    EXPECT_FALSE(QuestGame::Costs().empty());
    // The position is written as column, then row, while Cell takes the row first: [6, 2] means
    // Cell(2, 6), hence y before x.
    for (const auto* list : quest.Responses<BN_TQR_ShowBuildReqCurrencyList>())
        EXPECT_THAT(Building(id).transform->Position(),
                    IsNear(GameTest::Cell(list->targetPosition.y, list->targetPosition.x)));
}

TEST(QuestChainTest, EveryQuestPointsSomewhereAndFindsItsBuildingReleased) {
    QuestGame game({.harness = {.step = 0.05}});
    for (const auto& quest : Chain()) {
        SCOPED_TRACE(quest->missionName);
        ASSERT_TRUE(game.PlayOnToNextQuest());
        ASSERT_EQ(game.Running(), quest->missionName);
        EXPECT_NE(game.ArrowTarget(), nullptr);
        if (const auto* goal = quest->missionCountTypeAttribute.As<MissionCount_Construction>())
            ExpectBuildingReady(*quest, goal->targetBuildingID);
        game.Complete();
        // Unpaid, its rows would stay and pass for those of the next quest.
        for (const auto& row : game.Panel().constructRemainCurrencyPanel->gameObject->Children()) row->SetActive(false);
    }
    // The log gathers warnings over the whole walk, so one check after the loop covers the
    // responses of each quest.
    EXPECT_THAT(game.Logged(LogLevel::Warning), testing::Not(testing::Contains(testing::HasSubstr("BN_TQR"))));
}

// The place in the chain of the quest that asks for that level of that building; none when no quest does.
std::optional<size_t> AskerOf(const std::string& id, int level) {
    // The search runs from the front, so if two quests asked for the same level, the earlier one
    // would be returned.
    for (size_t i = 0; i < Chain().size(); ++i)
        if (const auto* goal = Chain()[i]->missionCountTypeAttribute.As<MissionCount_Construction>())
            if (goal->targetBuildingID == id && goal->targetLevel == level) return i;
    return std::nullopt;
}

// Nothing can be paid into a level before the quest that asks for it, so no quest's currencies go astray.
TEST(QuestChainTest, ALevelThatAQuestAsksForCannotBePaidForBeforeThatQuest) {
    QuestGame game({.harness = {.step = 0.05}});
    for (size_t running = 0; running < Chain().size(); ++running) {
        SCOPED_TRACE(Chain()[running]->missionName);
        ASSERT_TRUE(game.PlayOnToNextQuest());
        // Each quest is met without building: the level is what the quests so far have asked for.
        game.Entities().Foreach<CurrencyTakePointGroup>([&](CurrencyTakePointGroup& group) {
            const CurrencyTakePointComponent& point = *group.data1;
            int level = 0;
            // Climbs from level 0 as long as the quest for the next level lies before the running
            // one. If quests 3 and 7 ask for levels 1 and 2 and quest 5 is running, the level ends
            // at 1, and the asker of level 2 is quest 7, so the point must still be closed.
            for (auto asked = AskerOf(point.id, 1); asked && *asked < running; asked = AskerOf(point.id, level + 1))
                ++level;
            const std::optional<size_t> asker = AskerOf(point.id, level + 1);
            // An asker equal to the running quest is left out, since that payment is due now, and
            // so is a level that no quest asks for.
            if (asker && *asker > running)
                EXPECT_FALSE(point.trigger->gameObject->IsActiveInHierarchy())
                    << point.id << " waits for " << Chain()[*asker]->missionName;
        });
        game.Complete();
        for (const auto& row : game.Panel().constructRemainCurrencyPanel->gameObject->Children()) row->SetActive(false);
    }
}

// Between the quests for two of its levels, the airplane takes nothing from a player who stands on its pad.
TEST(QuestChainTest, TheAirplaneTakesNothingBetweenItsQuests) {
    const auto prepare = [](BorvaleSaveData& record) {
        SkipTo("ForestBridge", record);
        // The level of the building and that of its payment point are separate records, so both
        // are set to 1 to describe the same state.
        record.constructDatas = {{"airplane0", 1}};
        record.currencyTakePointDatas = {{.id = "airplane0", .currentLevel = 1}};
    };
    // With 500 of each currency in hand, an unchanged amount cannot come from having nothing to
    // pay with.
    QuestGame game({.currencies = {{"wood", 500}, {"snow", 500}}, .prepare = prepare});
    ASSERT_TRUE(game.PlayOnToNextQuest());
    ASSERT_TRUE(game.WalkTo(PadOf("airplane0")));
    game.StepSeconds(3);
    EXPECT_EQ(game.Amount("wood"), 500);
}

TEST(QuestChainTest, ARestartInAnyQuestResumesItWithTheSameBuildingsBound) {
    QuestGame game({.harness = {.step = 0.05}});
    for (size_t i = 0; i < Chain().size(); ++i) {
        ASSERT_TRUE(game.PlayOnToNextQuest());
        // Taken while the quest runs, after its responses have changed the bindings, so the
        // restart has to arrive at the same set without applying a change twice or dropping one.
        const auto before = std::tuple(game.Running(), BoundIds());
        game.Restart();
        EXPECT_EQ(std::tuple(game.Running(), BoundIds()), before);
        game.Complete();
    }
}

TEST(QuestChainTest, ABuildingUnderSnowListsItsCostsBeforeAndAfterItIsDugOut) {
    const auto prepare = [](BorvaleSaveData& record) {
        SkipTo("FifthFriend", record);
        record.positionSaveData->playerPos = CellToWorld(18, 38, 64);
    };
    // Both passes start alike and complete the same quest; they differ in whether the building has
    // been dug out by the time the next quest lists its costs.
    for (const bool digs : {false, true}) {
        QuestGame game({.items = {"shovel"}, .prepare = prepare});
        ASSERT_TRUE(game.PlayOnToNextQuest());
        if (digs) {
            game.PushTowards(game.Cell(18, 40), 1);
            game.StepSeconds(8);
        }
        // Guards the setup: without it, a push that missed the snow would make the second pass a
        // repeat of the first.
        ASSERT_EQ(Building("bonfireGlacier0").IsActiveSelf(), digs);
        game.Complete();
        ASSERT_TRUE(game.PlayOnToNextQuest());
        EXPECT_EQ(game.Costs().size(), 2u);
    }
}

TEST(QuestChainTest, ABoundBridgeHoldsThePlayerBackAndItsQuestOpensTheWay) {
    const auto prepare = [](BorvaleSaveData& record) {
        SkipTo("PatchPlane", record);
        record.positionSaveData->playerPos = {106, 0, 54};
    };
    QuestGame game({.currencies = {{"wood", 500}, {"snow", 500}}, .prepare = prepare});
    ASSERT_TRUE(game.PlayOnToNextQuest());
    const Vector3 farBank = Building("bridge2").transform->Position() - Axis::Right * 4.0f;
    // The short limit is enough because the walk is meant to fail; the same target is reached at
    // the end, which shows that the bridge was what stopped it.
    EXPECT_FALSE(game.WalkTo(farBank, 3));

    game.Complete();
    ASSERT_TRUE(game.PlayOnToNextQuest());
    // No goal is reported by hand here, so ForestFriend has to come up by itself. The wait ends as
    // soon as its name is running, and PlayOnToNextQuest then waits until the player can move.
    ASSERT_TRUE(game.StepUntil([&] { return game.Running() == "ForestFriend"; }, 30));
    ASSERT_TRUE(game.PlayOnToNextQuest());
    EXPECT_TRUE(game.WalkTo(farBank));
}

TEST(QuestChainTest, TheTalkWaitsForTheBuildingsCutSceneAndAQuitDuringThatLosesNothing) {
    for (const bool quits : {false, true}) {
        SCOPED_TRACE(quits);
        // The shovel is owned, so none lies on the way to the pad.
        QuestGame game(
            {.currencies = {{"wood", 10}}, .items = {"shovel"}, .prepare = std::bind_front(SkipTo, "CampFire")});
        ASSERT_TRUE(game.PlayOnToNextQuest());
        ASSERT_TRUE(game.WalkTo(PadOf("bonfireCamp0")));
        ASSERT_TRUE(game.StepUntil([&] { return game.Hub().getFocusing(); }));
        // Quits while the camera is on the new building, before the talk has begun. Both passes
        // must then reach the talk, with the camera released and the building standing.
        if (quits) game.Restart();

        ASSERT_TRUE(game.StepUntil(game.IsTalking, 20));
        EXPECT_FALSE(game.Hub().getFocusing());
        EXPECT_TRUE(Building("bonfireCamp0").IsActiveInHierarchy());
    }
}

TEST(QuestChainTest, TheRunAfterTheEndingHasNoQuests) {
    const auto prepare = [](BorvaleSaveData& record) {
        SkipTo("FlyHome", record);
        record.constructDatas = {{"airplane0", 3}};
        record.currencyTakePointDatas = {{.id = "airplane0", .currentLevel = 3}};
    };
    QuestGame game({.currencies = {{"ore", 500}, {"stone", 500}, {"screw", 50}},
                    .items = {"goalpiece_engine"},
                    .minions = 5,
                    .prepare = prepare});
    ASSERT_TRUE(game.PlayOnToNextQuest());
    EXPECT_EQ(game.Costs().size(), 3u);
    const Ref<GameObject> oldPlayer = game.Player().gameObject;
    ASSERT_TRUE(game.WalkTo(PadOf("airplane0")));
    // The reference turns false once the old player is destroyed, which shows that the ending has
    // taken the scene down.
    ASSERT_TRUE(game.StepUntil([&] { return !oldPlayer; }, 120));

    game.Record().isGameStartEffectPlayed = true;
    game.Restart();
    EXPECT_FALSE(game.Hub().fncGetCurrentQuestDef());
    // No quest is left that could release a building, so one still bound would stay shut for good.
    // Buildings that start out covered are exempt.
    game.Entities().Foreach<ConstructionGroup>([](ConstructionGroup& group) {
        EXPECT_TRUE(group.data1->isInitCovered || group.entity->gameObject->IsActiveInHierarchy()) << group.data1->id;
    });
}

} // namespace
} // namespace Borvale
