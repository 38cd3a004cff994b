/*
 * Exercises entities, groups, component lists, pooling and routines on a MasterSystem with a pool,
 * a tween and a lifetime system. Entities come from three small templates held in memory, each
 * with a single component besides EntityComponent. Spawn takes an entity from the pool, places it
 * and then announces it on the hub; removal goes through the hub as well, and tests read the
 * result from the entity manager. Time passes only where a test calls the master's phases.
 */
#include "engine/scene/Assets.h"
#include "support/Harness.h"
#include "venmora/Register.h"
#include "venmora/ecs/AllocationCount.h"
#include "venmora/ecs/entity/ECSComponentList.h"
#include "venmora/ecs/entity/EntityComponent.h"
#include "venmora/ecs/presets/LifeTimeComponent.h"
#include "venmora/ecs/presets/LifeTimeSystem.h"
#include "venmora/ecs/presets/PoolSystem.h"
#include "venmora/ecs/presets/TweenSystem.h"
#include "venmora/ecs/system/MasterSystem.h"
#include "venmora/ingame/human/HumanComponent.h"

namespace Venmora {

using testing::ElementsAre;

class Runtime : public testing::Test {
protected:
    Entity& Spawn(const std::string& name, Vector3 position = {}) {
        Entity& entity = master.gameFunction->onSpawnEntityFromPool(Assets::LoadTemplate<EntityComponent>(name));
        // Placed before it is announced, so that subscribers to onSpawnedEntity already see the
        // final position.
        entity.transform->SetPosition(position);
        hub.onSpawnedEntity(entity);
        return entity;
    }

    Harness harness{{.game = {.registerTypes = RegisterTypes},
                     .files = {{"Spark.json", R"({"components": {"EntityComponent": {"LifeTimeComponent": {}}}})"},
                               {"Statue.json", R"({"components": {"EntityComponent": {"HumanComponent": {}}}})"},
                               {"Cart.json", R"({"components": {"EntityComponent": {"MoveComponent": {}}}})"}}}};
    GameStat stat;
    // Declared before hub and entities, which are references into it and are initialised in order
    // of declaration.
    MasterSystem master{
        stat, {std::make_shared<PoolSystem>(), std::make_shared<TweenSystem>(), std::make_shared<LifeTimeSystem>()}};
    GameEvent& hub = *master.gameEvent;
    EntityManager& entities = master.entityManager;
};

TEST_F(Runtime, TheFirstComponentDecidesMembershipAndWhatIsMissingThrows) {
    Spawn("Cart");
    // The Cart has a MoveComponent but no HumanComponent, so it does not form a HumanGroup.
    EXPECT_THROW(entities.RequireFirst<HumanGroup>(), Error);
    Entity& statue = Spawn("Statue");
    const HumanGroup& group = entities.RequireFirst<HumanGroup>();
    EXPECT_EQ(group.data1->owner, &statue);
    // The Statue is a member through its first component alone; the missing second one throws only
    // when it is dereferenced.
    EXPECT_THROW(*group.data2, Error);
    EXPECT_THROW(statue.Get<MoveComponent>(), Error);
    // Throws although the Cart carries a MoveComponent.
    EXPECT_THROW(entities.GetFirst<MoveComponent>(), Error);
}

TEST_F(Runtime, AVisitSkipsThoseRemovedAndAppendedDuringIt) {
    Entity& first = Spawn("Spark");
    Entity& second = Spawn("Spark");
    std::vector<Entity*> visited;
    entities.Foreach<LifeTimeGroup>([&](LifeTimeGroup& group) {
        visited.push_back(group.entity);
        Spawn("Spark");
        hub.onRemovedEntity(second);
        // Removing the same entity again must do no harm, and must not take another one out in its
        // place.
        hub.onRemovedEntity(second);
    });
    EXPECT_THAT(visited, ElementsAre(&first));
    // Three were spawned and one removed: the first and the one added during the visit remain,
    // though the visit reached only the first.
    EXPECT_EQ(entities.GetEntityNumbers<LifeTimeGroup>(), 2);
}

TEST_F(Runtime, PointSearchesIncludeTheBoundAndPreferTheFirst) {
    Entity& left = Spawn("Spark", {-2, 0, 0});
    Entity& right = Spawn("Spark", {2, 0, 0});
    Spawn("Spark", {0, 3, 0});
    // Both sparks lie at exactly 2, so the bound is included, and the one at 3 is left out. In the
    // tie for closest, the one spawned earlier wins.
    EXPECT_THAT(entities.GetEntitiesCloseToPoint<LifeTimeGroup>({}, 2), ElementsAre(&left, &right));
    EXPECT_EQ(entities.GetClosestEntityToPoint<LifeTimeGroup>({}), &left);
    hub.onRemovedEntity(left);
    EXPECT_EQ(entities.GetClosestEntityToPoint<LifeTimeGroup>({}), &right);
}

TEST(ComponentList, KeepsItsOrderWithoutDuplicatesAndMayShrinkWhileItIsWalked) {
    std::array<LifeTimeComponent, 3> parts;
    auto& [a, b, c] = parts;
    ECSComponentList<LifeTimeComponent> list;
    // Adding a second time reports true as well, but does not enter it twice; only null is
    // refused.
    for (LifeTimeComponent* each : {&a, &b, &a, &c}) EXPECT_TRUE(list.Add(each));
    EXPECT_FALSE(list.Add(nullptr));
    // A batch that contains a null removes nothing at all, so a and b are still in the list below.
    list.Remove({&a, nullptr, &b});
    // Get takes from the end and keeps the order: 9 is cut to the three there are, 2 gives the
    // last two, and a negative number gives none.
    EXPECT_THAT(list.Get(9), ElementsAre(&a, &b, &c));
    EXPECT_THAT(list.Get(2), ElementsAre(&b, &c));
    EXPECT_THAT(list.Get(-1), ElementsAre());

    std::vector<LifeTimeComponent*> visited;
    list.InverseForeach([&](LifeTimeComponent& each) {
        visited.push_back(&each);
        // The walk starts at the back. Visiting c removes c and b, so the walk must go on to a
        // without touching the vanished places.
        list.Remove(std::vector{&each, &b});
    });
    EXPECT_THAT(visited, ElementsAre(&c, &a));
    EXPECT_EQ(list.Count(), 0);
}

TEST_F(Runtime, AnExpiredEntityIsPooledAndComesBackWithAFreshLife) {
    Entity& spark = Spawn("Spark");
    // 3 seconds outlast the default life and 2 do not. Had the reused entity kept its old elapsed
    // time, the later update of 2 would end it at once.
    master.OnUpdate(3);
    EXPECT_FALSE(spark.gameObject->IsActiveSelf());
    // A pooled object is marked by a leading '#' in its name, which is gone again once it is
    // reused.
    EXPECT_EQ(spark.gameObject->name.front(), '#');
    EXPECT_EQ(&Spawn("Spark"), &spark);
    master.OnUpdate(2);
    EXPECT_TRUE(spark.isAlive);
    EXPECT_NE(spark.gameObject->name.front(), '#');
}

TEST_F(Runtime, RoutinesStepOnceAFrameNewestFirstAndOneThatThrowsIsDropped) {
    std::vector<float> seen;
    hub.onTweenActivate(TweenSystem::Tween(1, [&](float progress) { seen.push_back(progress); }));
    hub.onTweenActivate(TweenSystem::Delay(0, [&] { seen.push_back(-1); }));
    hub.onTweenActivate(TweenSystem::Delay(0, [] { Fail("broken"); }));
    // The error reaches the caller of OnUpdate. The seven updates that follow would throw too if
    // the broken routine were still there.
    EXPECT_THROW(master.OnUpdate(0.25f), Error);
    for (int i = 0; i < 7; ++i) master.OnUpdate(0.25f);
    // The delay was added after the tween, yet its -1 comes first. The tween then runs from 0 to 1
    // in quarters, and the spare updates add nothing.
    EXPECT_THAT(seen, ElementsAre(-1, 0, 0.25f, 0.5f, 0.75f, 1));
}

TEST_F(Runtime, VisitsPhasesAndRoutinesAllocateNothing) {
    const size_t atStart = AllocationCount();
    for (int i = 0; i < 20; ++i) {
        Spawn("Spark");
        // The lengths run from 0 to 1.9 s, so within the 100 measured updates, 1 s in all, some
        // routines end while others go on. Each also raises an event from inside its step.
        hub.onTweenActivate(TweenSystem::Tween(0.1f * i, [&](float) { hub.onChangePlayable(true); }));
    }
    hub.onChangePlayable.Subscribe([](bool) {});
    // A first update outside the measurement lets one-time allocations happen before the count is
    // taken.
    master.OnUpdate(0.01f);
    const size_t before = AllocationCount();
    // With a counter stuck at one value the final comparison would hold for no reason, so it must
    // first be seen to rise.
    ASSERT_GT(before, atStart) << "the counter does not work";
    for (int i = 0; i < 100; ++i) {
        master.OnUpdate(0.01f);
        master.OnFixedUpdate(0.02f);
        master.OnLateUpdate(0.01f);
    }
    EXPECT_EQ(AllocationCount(), before);
}

} // namespace Venmora
