/*
 * Checks places that warm the player, heal and melt snow. Each test puts stoves on a small level
 * and moves the player or switches colliders, then lets the game step so that trigger contacts
 * take effect. Warmth is read from the player's FreezeTargetComponent, which is disabled while a
 * place warms the player.
 */
#include "borvale/data/components/FieldItemComponent.h"
#include "borvale/data/components/FreezeTargetComponent.h"
#include "borvale/data/components/WarmPlaceComponent.h"
#include "borvale/support/GameTest.h"
#include "engine/physics/Colliders.h"
#include "engine/scene/Assets.h"
#include "venmora/ecs/entity/EntityComponent.h"
#include "venmora/ecs/glue/ColliderHandlers.h"
#include "venmora/ingame/combat/HitpointComponent.h"
#include "venmora/ingame/harvest/HarvestableComponent.h"

namespace Borvale {
namespace {

// A single object carries the trigger and both handlers, so all three "/" paths lead back to it.
constexpr const char* Stove = R"({"components": {
    "SphereCollider": {"isTrigger": true, "radius": 2.5}, "TriggerEnterHandler": {}, "TriggerExitHandler": {},
    "EntityComponent": {"WarmPlaceComponent": {"trigger": "/", "triggerEnterHandler": "/", "triggerExitHandler": "/"}}
}})";

class WarmPlaceTest : public testing::Test {
protected:
    static WarmPlaceComponent& AddStove(int line, int cell) {
        Entity& stove = Instantiate(Assets::LoadTemplate<EntityComponent>("Stove")).ToEntity();
        // Placed before it is announced, so that subscribers to the spawn event see it where it
        // will stand.
        stove.transform->SetPosition(GameTest::Cell(line, cell));
        GameTest::Hub().onSpawnedEntity(stove);
        return stove.Get<WarmPlaceComponent>();
    }

    static bool IsWarm() { return !GameTest::Player().Get<FreezeTargetComponent>().enable; }

    bool IsWarmAt(int cell) {
        EXPECT_TRUE(game.WalkTo(game.Cell(0, cell)));
        return IsWarm();
    }

    bool IsWarmSoon() {
        // A few steps let the physics report contacts that began or ended without the player
        // walking.
        game.Step(3);
        return IsWarm();
    }

    GameTest game{{.blocks = {".....", ".....", ".....", "-T..-"},
                   .props = {"P", "", "", "x"},
                   .harness = {.files = {{"Stove.json", Stove}}}}};
};

// Going from cell 2 to cell 3 shifts the player between two stoves; warmth may end only when
// neither holds the player any more.
TEST_F(WarmPlaceTest, ThePlayerIsWarmUntilTheLastPlaceIsLeft) {
    AddStove(0, 2);
    AddStove(0, 3);
    EXPECT_FALSE(IsWarmSoon());
    EXPECT_TRUE(IsWarmAt(2));
    EXPECT_TRUE(IsWarmAt(3));
    EXPECT_FALSE(IsWarmAt(0));
}

TEST_F(WarmPlaceTest, EachPlaceHealsFourPointsASecondAndOneThatOnlyMeltsHealsNone) {
    int& points = game.Player().Get<HitpointComponent>().currentHP;
    points = 1;
    // The mode is set before the first step, so no contact is handled in the normal mode. Starting
    // from 1 point keeps the cold from hiding a change, because it takes no one below 1.
    AddStove(0, 0).onlyMeltMode = true;
    game.StepSeconds(1);
    EXPECT_EQ(points, 1);
    EXPECT_FALSE(IsWarm());

    AddStove(0, 0);
    AddStove(0, 0);
    game.StepSeconds(1.1);
    // Two stoves at 4 points each add 8 to the 1 point left. The extra tenth of a second leaves
    // room for the last heal.
    EXPECT_EQ(points, 9);
}

TEST_F(WarmPlaceTest, OneColliderInsideIsEnoughUntilItIsSwitchedOff) {
    AddStove(0, 0);
    GameObject& scarf = GameObject::Create("Scarf");
    // The scarf stays behind, 2 units above the stove and within its radius of 2.5. Through its
    // handler it counts as part of the player, who therefore stays warm at cell 3.
    scarf.transform->SetPosition(game.Cell(0, 0) + Axis::Up * 2.0f);
    scarf.AddComponent<SphereCollider>().SetTrigger(true);
    scarf.AddComponent<TriggerEnterHandler>().owner = &game.Player();
    EXPECT_TRUE(IsWarmAt(3));
    scarf.SetActive(false);
    EXPECT_FALSE(IsWarmSoon());
}

TEST_F(WarmPlaceTest, ATriggerThatIsSwitchedOffAndOnWarmsThoseStillInside) {
    WarmPlaceComponent& place = AddStove(0, 0);
    const auto relight = [&] {
        place.trigger->SetEnabled(false);
        place.trigger->SetEnabled(true);
    };
    ASSERT_TRUE(IsWarmSoon());
    relight();
    EXPECT_FALSE(game.StepUntil([] { return !IsWarm(); }, 0.2));
    // Were the player entered twice by the relighting, one entry would remain after leaving and
    // keep the warmth on.
    EXPECT_FALSE(IsWarmAt(2));
    EXPECT_TRUE(IsWarmAt(0));

    place.onlyMeltMode = true;
    // In melt-only mode, relighting has to let go of the player and take no one in again.
    relight();
    EXPECT_FALSE(IsWarmSoon());
    EXPECT_THAT(place.stayingTargets, testing::IsEmpty());
}

TEST_F(WarmPlaceTest, SnowMeltsForGoodFreesWhatItHoldsAndPaysNothing) {
    // Goes through the static accessor, so it counts the blocks of whichever game is running, also
    // after Restart.
    const auto blockCount = [] { return GameTest::Entities().GetEntityNumbers<HarvestableGroup>(); };
    int clearedSquares = 0;
    game.Hub().onForcedRemoveSnowBlock.Subscribe(&game, [&](auto&) { ++clearedSquares; });
    ASSERT_EQ(blockCount(), 4);
    AddStove(3, 0);
    game.StepSeconds(3);
    EXPECT_EQ(blockCount(), 2); // the conifer, and the snow that is out of reach
    EXPECT_EQ(clearedSquares, 2);
    EXPECT_EQ(game.Entities().GetEntityNumbers<FieldItemGroup>(), 1);
    // Melted snow is not harvested, so it earns no currency.
    EXPECT_EQ(game.Amount("snow"), 0);

    game.Restart();
    EXPECT_EQ(blockCount(), 2);
    EXPECT_EQ(game.Entities().GetEntityNumbers<FieldItemGroup>(), 1);
}

} // namespace
} // namespace Borvale
