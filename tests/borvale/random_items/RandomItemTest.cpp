/*
 * Checks the presents that broken blocks leave behind, from their appearance through the claim to
 * the saved timers. Most tests spawn a present from the pool beside the player or in reach, let
 * touch open its claim view, and read the result from the canvas and the save record. Presents go
 * back to the pool after use, so several checks are about what a reused one brings along from its
 * earlier life.
 */
#include "borvale/random_items/ClaimViews.h"
#include "borvale/random_items/RandomItemCanvas.h"
#include "borvale/random_items/RandomItemComponent.h"
#include "borvale/support/GameTest.h"
#include "borvale/upgrades/InstantUpgradeTypeBase.h"
#include "engine/base/Time.h"
#include "engine/scene/Assets.h"
#include "engine/ui/Button.h"
#include "venmora/ecs/glue/ColliderHandlers.h"
#include "venmora/ecs/system/Canvases.h"
#include "venmora/ecs/system/MasterSystem.h"
#include "venmora/ingame/harvest/HarvestableComponent.h"
#include "venmora/ingame/harvest/HarvestableData.h"

namespace Borvale {
namespace {

GameTest::Setup Clearing() {
    return {.blocks = {"~~~~~~~~", "~......~", "~......~", "~.....T~", "~~~~~~~~"}, .props = {"", "", " P"}};
}

Entity& Spawn(const std::string& kind, const Vector3& position) {
    const auto item = Assets::Load<RandomItem>("data/random_items/Presents#" + kind);
    Entity& entity = GameTest::Main().masterSystem->gameFunction->onSpawnEntityFromPool(item->randomItemPrefab);
    // The position is set before the hub announces the entity, so that whoever listens finds it in
    // its final place.
    entity.transform->SetPosition(position);
    GameTest::Hub().onSpawnedEntity(entity);
    return entity;
}

Ref<ARandomItemClaimView> ShownView() {
    return GameTest::Main().canvases->randomItemCanvas->currentShownClaimView;
}

int PresentCount() {
    return GameTest::Entities().GetEntityNumbers<RandomItemGroup>();
}

// Reports the block as broken, and leaves it standing.
void ReportBroken(const std::string& kind) {
    const auto isOfKind = [&](const Entity& block) { return block.Get<HarvestableComponent>().data->id == kind; };
    // The result is used unchecked, so the kind must be among the blocks of the stage.
    Entity* block = GameTest::Entities().GetFirstFromPredicate<HarvestableGroup>(isOfKind);
    GameTest::Hub().cbCompletedHarvest(block->Get<HarvestableComponent>(), {});
}

TEST(RandomItemTest, ABlockLeavesAPresentOnlyAfterTheIntervalAndSnowNever) {
    GameTest game(Clearing());
    float& lastTime = game.Main().gameStat.randomItemSpawnLastTime;
    EXPECT_EQ(lastTime, 600);

    // One second short of the 600 that must pass. The two seconds that follow make it 601, so when
    // the snow leaves nothing, its kind is the reason and not the time.
    lastTime = Time::Elapsed() - 599;
    ReportBroken("conifer");
    game.StepSeconds(2);
    ReportBroken("snow");
    EXPECT_EQ(PresentCount(), 0);

    ReportBroken("conifer");
    // The present from the first report starts the interval anew, so this one must add nothing.
    ReportBroken("conifer");
    ASSERT_EQ(PresentCount(), 1);
    EXPECT_THAT(game.Entities().GetFirst<RandomItemGroup>()->transform->Position(),
                IsNear(game.Cell(3, 6) + Vector3(0, 0.75f, 0)));
}

TEST(RandomItemTest, EveryPresentIsClaimedByTouchAndAgainFromThePool) {
    GameTest game(Clearing());
    const std::vector<std::string> kinds{"wood", "token", "tnt", "speed", "power"};
    // The second round gets its presents from the pool, which must come back at full size and
    // ready to be claimed.
    for (int round = 0; round < 2; ++round) {
        for (const std::string& kind : kinds) {
            SCOPED_TRACE(kind);
            // Right beside the player, so that touch happens without a step. The last check relies
            // on this: claiming must not have moved the player.
            const Entity& present = Spawn(kind, game.Cell(2, 1) + Vector3(1, 0.75f, 0));
            game.StepSeconds(0.5);
            EXPECT_THAT(present.transform->LocalScale(), IsNear(Vector3(1)));
            ASSERT_TRUE(ShownView());
            game.Tap(*ShownView()->claimButton->gameObject);
            game.StepSeconds(1);
            EXPECT_EQ(PresentCount(), 0);
        }
    }
    game.StepSeconds(2);

    // Each present is claimed twice, so these are 2 times 80 wood, 15 tokens and 3 tnt.
    EXPECT_EQ(game.Amount("wood"), 160);
    EXPECT_EQ(game.Amount("token"), 30);
    EXPECT_EQ(game.Amount("tnt"), 6);
    // The second present of each boost has added to the time of the first.
    const auto& boosts = game.Record().instantUpgradeSaveData->appliedUpgrades;
    EXPECT_THAT(boosts, testing::SizeIs(2));
    for (const auto& [id, remainTime] : boosts)
        EXPECT_GT(remainTime, Assets::Load<InstantUpgradeTypeBase>("data/upgrades/Boosts#" + id)->duration) << id;
    // Each kind is listed once, in the order of its first claim, although it was claimed twice.
    EXPECT_EQ(game.Record().randomItemListSaveData->hasUsedItemIds, kinds);
    EXPECT_THAT(game.Player().transform->Position(), IsNear(game.Cell(2, 1), 0.05f));
}

TEST(RandomItemTest, APooledPresentIsWiredOnlyOnce) {
    GameTest game(Clearing());
    Entity& present = Spawn("wood", game.Cell(2, 4));
    auto& item = present.Get<RandomItemComponent>();
    // With the handlers emptied by hand, any that are there after the next spawn must have been
    // added by it.
    item.triggerEnter->onTriggerEnter.Clear();
    item.triggerExit->onTriggerExit.Clear();
    game.Hub().onRemovedEntity(present);

    // The same address proves that the entity was reused and not created anew.
    ASSERT_EQ(&Spawn("wood", game.Cell(2, 4)), &present);
    EXPECT_FALSE(item.triggerEnter->onTriggerEnter);
    EXPECT_FALSE(item.triggerExit->onTriggerExit);
}

TEST(RandomItemTest, TheViewShowsExactlyWhileThePlayerStandsStillBesideThePresent) {
    GameTest game(Clearing());
    Spawn("wood", game.Cell(2, 3));
    ASSERT_TRUE(game.WalkTo(game.Cell(2, 3)));
    game.StepSeconds(0.5);
    const Ref<ARandomItemClaimView> view = ShownView();
    ASSERT_TRUE(view);

    // A step that is shorter than the view takes to hide, with the finger clear of it.
    game.device.Down({270, 200});
    game.Step();
    game.device.Move({330, 200});
    game.Step(2);
    // The finger is still moving the player, so the view counts as closed at once. It comes back
    // after the finger lifts, before it has finished hiding.
    EXPECT_FALSE(ShownView());
    game.device.Up();
    game.StepSeconds(1);
    EXPECT_TRUE(view->gameObject->IsActiveSelf());

    game.Player().transform->SetPosition(game.Cell(2, 1));
    game.StepSeconds(0.5);
    EXPECT_FALSE(view->gameObject->IsActiveSelf());
}

TEST(RandomItemTest, TimersAreSavedAsDatesAndExtendFromTheirEndOrFromNow) {
    // A tick is 100 nanoseconds, and the second constant moves the zero point to 1970, from which
    // to_time_t counts.
    constexpr int64_t Second = 10'000'000;
    constexpr int64_t TicksUpTo1970 = 621'355'968'000'000'000;
    GameTest game(Clearing());
    const auto secondsLeft = [&] {
        const int64_t serial = game.Record().randomItemListSaveData->temporaryDatas.at(0).finishTime;
        // The date is stored with its top bit set as a flag, which makes it negative; the mask
        // below clears that bit to leave the ticks.
        EXPECT_LT(serial, 0);
        const int64_t sinceEpoch = (serial & std::numeric_limits<int64_t>::max()) - TicksUpTo1970;
        return sinceEpoch / Second - std::chrono::system_clock::to_time_t(Time::Date());
    };

    game.Hub().onAddTimer("wood", 30);
    // The timer still runs, so 20 is added to its end: 30 + 20 = 50. Setting it below replaces the
    // time instead.
    game.Hub().onAddTimer("wood", 20);
    EXPECT_EQ(secondsLeft(), 50);
    game.Hub().onSetFieldItemSaveData("wood", 5);
    EXPECT_EQ(secondsLeft(), 5);
    game.Restart();
    // The 5 seconds ran out long before, so the next 20 count from now. Counted from the old end,
    // they would be over already.
    game.clock.Skip(100);
    game.Hub().onAddTimer("wood", 20);
    EXPECT_EQ(secondsLeft(), 20);
}

} // namespace
} // namespace Borvale
