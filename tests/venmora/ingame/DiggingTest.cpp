/*
 * Checks how the player and its followers dig blocks, with the follow, assign and harvest systems
 * running together. Recruit spawns a minion and waits until it follows; a block then draws
 * followers through the assign system, or Send orders one there directly. A minion that is sent
 * leaves the player's follower list and comes back when its work or walk is called off, so the
 * follower count and isHarvesting together tell where it is. Blows by the player are triggered by
 * hand.
 */
#include "engine/nav/NavMeshAgent.h"
#include "venmora/ingame/Playground.h"
#include "venmora/ingame/assign/AssignModule_FollowerToHarvestable.h"
#include "venmora/ingame/assign/AssignSystem.h"
#include "venmora/ingame/follow/FollowSystem.h"
#include "venmora/ingame/follow/FollowerComponent.h"
#include "venmora/ingame/harvest/HarvestAnimationHandler.h"
#include "venmora/ingame/harvest/HarvestCanvas.h"
#include "venmora/ingame/harvest/HarvestSystem.h"
#include "venmora/ingame/harvest/HarvestableComponent.h"

namespace Venmora {

class Digging : public Playground {
protected:
    Digging() {
        Run({std::make_shared<FollowSystem>(),
             std::make_shared<AssignSystem>(
                 AssignSystem::Modules{std::make_shared<AssignModule_FollowerToHarvestable>()}),
             std::make_shared<HarvestSystem>()});
    }

    static bool Digs(const Entity& entity) { return entity.Get<HarvesterComponent>().isHarvesting; }
    int FollowerCount() const { return player->Get<LeaderComponent>().followers.Count(); }

    void Swing() {
        // Calls the animation's callback directly, so that a test decides when a blow lands
        // instead of waiting for the clip.
        player->Get<HarvesterComponent>().animationHandler->OnHarvest();
        harness.Step();
    }

    Entity& Recruit(Vector3 position, const std::string& kind = "Minion") {
        Entity& minion = Spawn(kind, position);
        harness.Step(4);
        return minion;
    }

    void Send(Entity& minion, Entity& block) {
        // Goes straight to the given block, however far away it is and without waiting for the
        // assign system to choose.
        hub->onForceAssign(player->Get<AssignerComponent>(), {&minion.Get<AssigneeComponent>()},
                           block.Get<AssignTargetComponent>());
    }
};

TEST_F(Digging, ThePlayerDigsOnlyAtRestAndABlockBreaksOnce) {
    int completions = 0;
    hub->cbCompletedHarvest.Subscribe([&](auto&, auto&) { ++completions; });
    player->Get<MoveComponent>().currentSpeedNormalized = 1;
    auto& block = Spawn("Block", {2, 0, 0}).Get<HarvestableComponent>();
    harness.Step(4);
    Swing();
    // The player counts as moving, so the blow takes nothing from the full 250.
    EXPECT_EQ(block.currentHealth, 250);

    player->Get<MoveComponent>().currentSpeedNormalized = 0;
    harness.Step();
    // Each blow takes 100, and the third, with only 50 left, stops at 0.
    for (const float left : {150, 50, 0}) {
        Swing();
        EXPECT_EQ(block.currentHealth, left);
    }
    EXPECT_FALSE(block.owner->isAlive || Digs(*player));
    // A broken block refuses another harvest, and the completion is not reported a second time.
    EXPECT_FALSE(hub->onForceHarvest(player->Get<HarvesterComponent>(), block));
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(harness.StepUntil([] { return Scenes::FindComponent<HarvestCanvas>()->barInstancesPool.size() == 1; }));
}

TEST_F(Digging, EmptyPlugInEntriesAreSkippedAndTheBlockStillBreaks) {
    int completions = 0;
    hub->cbCompletedHarvest.Subscribe([&](auto&, auto&) { ++completions; });
    Entity& minion = Recruit({-2, 0, 0});
    Entity& entity = Spawn("PatchyBlock", {2, 0, 0});
    auto& block = entity.Get<HarvestableComponent>();
    harness.Step(4);
    Swing();
    // With the step inside Swing this makes three frames after the blow, when the swelling stands
    // at 1.5.
    harness.Step(2);
    EXPECT_EQ(block.currentHealth, 150);
    EXPECT_THAT(block.viewRoot->LocalScale(), IsNear(Vector3(1.5f))) << "the filled entry still runs";
    EXPECT_EQ(FollowerCount(), 1) << "a target without slots takes nobody";
    Swing();
    Swing();
    EXPECT_FALSE(entity.isAlive);
    EXPECT_EQ(completions, 1);
    harness.Step(2);
    // The minion never left for this block, so it must still have its leader after the break.
    EXPECT_TRUE(minion.Get<FollowerComponent>().currentLeader);
}

// The assignment looks at the first of those it is given alone, and every later one may lack its plug-in.
TEST_F(Digging, AnAssigneeWithoutItsPlugInIsPassedOver) {
    Entity& minion = Recruit({-2, 0, 0});
    Entity& bare = Recruit({-2, 0, 1}, "BareMinion");
    Entity& other = Recruit({-2, 0, -1});
    ASSERT_EQ(FollowerCount(), 3);
    Entity& block = Spawn("Block", {2, 0, 0});
    // The bare minion stands between two able ones, so passing over it must not end the assignment
    // for those behind it.
    const Assignees sent = hub->onForceAssign(
        player->Get<AssignerComponent>(),
        {&minion.Get<AssigneeComponent>(), &bare.Get<AssigneeComponent>(), &other.Get<AssigneeComponent>()},
        block.Get<AssignTargetComponent>());
    // The answer lists only those really sent, in the order given; the bare one keeps following.
    EXPECT_THAT(sent, testing::ElementsAre(&minion.Get<AssigneeComponent>(), &other.Get<AssigneeComponent>()));
    ASSERT_TRUE(harness.StepUntil([&] { return Digs(minion) && Digs(other); }));
    EXPECT_TRUE(bare.Get<FollowerComponent>().currentLeader);
    EXPECT_FALSE(Digs(bare));
}

TEST_F(Digging, BetweenTwoBlocksThePlayerFacesTheOneBeingDug) {
    // Both blocks are 2 away, one along x and one along z. Facing right, and not some direction
    // between them, shows that only one steers the player.
    Spawn("Block", {2, 0, 0});
    Spawn("Block", {0, 0, 2});
    harness.Step(40);
    EXPECT_THAT(player->transform->Forward(), IsNear(Axis::Right, 0.01f));
}

TEST_F(Digging, TheLatestFollowersFillTheSlotsAndReturnOnRelease) {
    Entity& first = Recruit({-2, 0, 0});
    Entity& second = Recruit({-2, 0, 1});
    Entity& third = Recruit({-2, 0, -1});
    ASSERT_EQ(FollowerCount(), 3);
    Entity& block = Spawn("Block", {2, 0, 0});
    // The two recruited last go to dig, and the first recruit stays with the player.
    ASSERT_TRUE(harness.StepUntil([&] { return Digs(second) && Digs(third); }));
    EXPECT_TRUE(first.Get<FollowerComponent>().currentLeader);

    hub->onForceReleaseAllHarvester(block.Get<HarvestableComponent>());
    // No step comes between the release and this check, so the followers must be back by the time
    // the call returns.
    EXPECT_EQ(FollowerCount(), 3);
    EXPECT_FALSE(Digs(second) || Digs(third));
    // 2 is the distance kept while following; it has to be restored, since the agent is shared
    // between following and walking to a block.
    EXPECT_EQ(third.Get<FollowerComponent>().navMeshAgent->stoppingDistance, 2);
}

TEST_F(Digging, AWalkThatIsCalledOffAtOnceDoesNotDisturbTheNext) {
    Entity& minion = Recruit({-2, 0, 0});
    Entity& gone = Spawn("Block", {8, 0, 0});
    Entity& next = Spawn("Block", {-8, 0, 0});
    Send(minion, gone);
    // No frame passes between the first order, its cancelling and the second order, so anything
    // left over from the first walk would meet the second one at its start.
    hub->onRemovedEntity(gone);
    EXPECT_EQ(FollowerCount(), 1);
    Send(minion, next);
    ASSERT_TRUE(harness.StepUntil([&] { return Digs(minion); }));
    EXPECT_EQ(FollowerCount(), 0);
    EXPECT_EQ(next.Get<HarvestableComponent>().currentHarvesters.Count(), 1);
    EXPECT_EQ(minion.Get<FollowerComponent>().navMeshAgent->stoppingDistance, 2);
}

TEST_F(Digging, AWalkerGivesUpAfterThirtySecondsAndOwesThatBlockNothing) {
    Entity& minion = Recruit({-2, 0, 0});
    Entity& unreached = Spawn("Block", {12, 0, 0});
    Entity& next = Spawn("Block", {-8, 0, 0});
    NavMeshAgent& agent = *minion.Get<FollowerComponent>().navMeshAgent;
    Send(minion, unreached);
    // Without speed the minion cannot arrive, so only the time limit can end this walk.
    agent.speed = 0;
    harness.StepSeconds(29.5);
    // At 29.5 s it is still away. At 30.5 s it is back among the followers, with its agent's
    // following settings restored.
    EXPECT_EQ(FollowerCount(), 0);
    harness.StepSeconds(1);
    ASSERT_EQ(FollowerCount(), 1);
    EXPECT_EQ(agent.stoppingDistance, 2);
    EXPECT_EQ(agent.obstacleAvoidance, ObstacleAvoidance::LowQuality);

    Send(minion, next);
    ASSERT_TRUE(harness.StepUntil([&] { return Digs(minion); }));
    // The minion gave this block up and now digs another. If it were still tied to the old one,
    // the removal would call it back and the count would be 1.
    hub->onRemovedEntity(unreached);
    EXPECT_EQ(FollowerCount(), 0);
}

TEST_F(Digging, AHitSwellsAndRocksTheModelButTheLastOneOnlyLeavesDebris) {
    auto& block = Spawn("Block", {8, 0, 0}).Get<HarvestableComponent>();
    const Transform& view = *block.viewRoot;
    std::vector<Vector3> spawned;
    // Subscribed after the block was spawned, so the list holds only what the blows bring.
    hub->onSpawnedEntity.Subscribe([&](Entity& effect) { spawned.push_back(effect.transform->Position()); });
    const auto hit = [&] {
        hub->onForceHarvest(player->Get<HarvesterComponent>(), block);
        harness.Step(3);
    };

    hit();
    EXPECT_THAT(view.LocalScale(), IsNear(Vector3(1.5f)));
    // Turning the up axis shows the tilt as a direction, which is compared with a lean of 5
    // degrees.
    const Vector3 tilted = view.Rotation() * Axis::Up;
    EXPECT_THAT(tilted, IsNear(AngleAxis(5, Axis::Right) * Axis::Up)) << "about the line from the harvester";
    harness.StepSeconds(0.3);
    // Compared exactly: the model must return to its rest pose without a remainder, or repeated
    // blows would add up.
    EXPECT_EQ(view.LocalScale(), Vector3(1));
    EXPECT_EQ(view.Rotation(), Quaternion());

    // With 1 left the next blow breaks the block, so neither swelling nor tilt may show three
    // frames later.
    block.currentHealth = 1;
    hit();
    EXPECT_EQ(view.LocalScale(), Vector3(1));
    EXPECT_EQ(view.Rotation(), Quaternion());
    // One entry for two blows: the first spawned nothing, and the last left debris 1 above the
    // block's position.
    EXPECT_THAT(spawned, testing::ElementsAre(Vector3(8, 1, 0)));
}

} // namespace Venmora
