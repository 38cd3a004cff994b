/*
 * Checks the whistle button, the call that brings working minions back, and the arrow above a
 * target. Minions are counted in two ways: as followers of the player and as diggers, those whose
 * harvester is at work. A call must move them from the second count to the first.
 */
#include "borvale/data/assets/BV_ResourceData.h"
#include "borvale/support/GameTest.h"
#include "borvale/whistle/AssignArrow.h"
#include "borvale/whistle/ComeHereCanvas.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "venmora/ecs/entity/EntityComponent.h"
#include "venmora/ecs/system/Canvases.h"
#include "venmora/ingame/harvest/HarvesterComponent.h"

namespace Borvale {
namespace {

GameObject& WhistleButton() {
    return *GameTest::Main().canvases->comeHereCanvas->comeHereButton->gameObject;
}

int DiggerCount() {
    return GameTest::Entities().GetEntityNumbersFromPredicate<HarvesterGroup>(
        [](HarvesterGroup& group) { return group.data1->isHarvesting; });
}

TEST(Whistle, AppearsWithTheFirstMinionAndStays) {
    GameTest game;
    EXPECT_FALSE(WhistleButton().IsActiveSelf());

    // Spawning takes both the instance and the hub's event; the minion then joins by itself from
    // two units away.
    Entity& minion = Instantiate(game.Main().bvResourceData->minionPrefab).ToEntity();
    minion.transform->SetPosition(game.Player().transform->Position() + Vector3(2, 0, 0));
    game.Hub().onSpawnedEntity(minion);
    ASSERT_TRUE(game.StepUntil([&] { return game.FollowerCount() == 1; }));
    EXPECT_TRUE(WhistleButton().IsActiveSelf());
    game.Step();
    EXPECT_EQ(minion.gameObject->RequireComponent<Animator>().CurrentState().name, AnimatorName("JoyfulJump"));

    game.Restart();
    // The minion does not come back with the save, yet the button does, so its visibility does not
    // hang on the follower count.
    EXPECT_EQ(game.FollowerCount(), 0);
    EXPECT_TRUE(WhistleButton().IsActiveSelf());
}

TEST(Whistle, CallsWorkingMinionsBack) {
    GameTest game({.blocks = {"~~~~~~~", "~.....~", "~....O~", "~.....~", "~~~~~~~"},
                   .props = {"", "", "   P"},
                   .items = {"shovel", "pickaxe"},
                   .minions = 2});
    // Steers at each check, since the player must keep pressing towards the block until both
    // minions have left to work on it.
    ASSERT_TRUE(game.StepUntil([&] {
        game.Steer(Axis::Right);
        return game.FollowerCount() == 0;
    }));
    // Walks off to the other side, which must not stop the minions' work.
    game.PushTowards(game.Cell(2, 1), 0.4);
    ASSERT_TRUE(game.StepUntil([] { return DiggerCount() == 2; }));

    game.Tap(WhistleButton());
    EXPECT_EQ(DiggerCount(), 0);
    EXPECT_EQ(WhistleButton().RequireComponent<Animator>().CurrentState().name, AnimatorName("tweet"));
    EXPECT_TRUE(game.StepUntil([&] { return game.FollowerCount() == 2; }, 1));
}

TEST(AssignArrow, GrowsAboveItsTargetBobsAndGoesOnce) {
    GameTest game;
    // With no arrow up yet, a removal must pass without effect.
    game.Hub().onRemoveAssignArrow();
    Transform& target = *game.Player().transform;
    game.Hub().onGenerateAssignArrow(target);
    const Ref<AssignArrow> arrow = Scenes::FindComponent<AssignArrow>();
    EXPECT_THAT(arrow->transform->Position(), IsNear(target.Position() + Vector3(0, 4, 0)));
    EXPECT_EQ(arrow->transform->LocalScale().x, 0);

    game.StepSeconds(1.5);
    EXPECT_EQ(arrow->transform->LocalScale().x, 1);
    EXPECT_NEAR(arrow->arrow->AnchoredPosition().y, arrow->curve.Evaluate(0.5f), 2);

    game.Hub().onRemoveAssignArrow();
    game.StepSeconds(0.1);
    // A second removal halfway must not start the shrinking anew: the arrow is gone 0.2 seconds
    // after the first.
    game.Hub().onRemoveAssignArrow();
    EXPECT_LT(arrow->transform->LocalScale().x, 0.5f);
    game.StepSeconds(0.1);
    EXPECT_FALSE(arrow);
}

} // namespace
} // namespace Borvale
