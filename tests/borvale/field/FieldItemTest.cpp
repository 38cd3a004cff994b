/*
 * Items that lie in the open are picked up by touch, and these tests check who may do so, how
 * often it pays and what the save remembers. The player either walks over an item or is stood in
 * for by a collider with the player's tag. Three things are compared after a touch: the amount
 * owned, the ids noted as collected and the items still lying there.
 */
#include "borvale/data/World.h"
#include "borvale/data/components/FieldItemComponent.h"
#include "borvale/support/GameTest.h"
#include "engine/physics/Colliders.h"

namespace Borvale {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

int ItemCount() {
    return GameTest::Entities().GetEntityNumbers<FieldItemGroup>();
}

// A collider that the pick-ups can touch.
void AddToucher(const Vector3& position, std::string_view tag) {
    // Place and tag are set before the collider is added, so its first contact already has both.
    // Two units up is the height at which an item floats.
    GameObject& object = GameObject::Create("Toucher");
    object.tag = tag;
    object.transform->SetPosition(position + Axis::Up * 2.0f);
    object.AddComponent<SphereCollider>();
}

TEST(FieldItemTest, WhatIsWalkedIntoIsOwnedAndStaysGone) {
    GameTest game({.blocks = {".....", ".....", "....."}, .props = {"", "P t t"}});
    ASSERT_TRUE(game.WalkTo(game.Cell(1, 2)));
    EXPECT_EQ(game.Amount("tnt"), 1);
    EXPECT_THAT(game.Record().fieldItemCollectSaveData->collectedItemIDs, ElementsAre("tnt_0"));

    // Only tnt_0 is noted as collected, so the new start leaves it out and puts tnt_1 back. The
    // amount stays at 1.
    game.Restart();
    game.StepSeconds(0.5);
    EXPECT_EQ(game.Amount("tnt"), 1);
    ASSERT_EQ(ItemCount(), 1);
    EXPECT_EQ(game.Entities().RequireFirst<FieldItemGroup>().data1->id, "tnt_1");
}

TEST(FieldItemTest, OnlyThePlayerPicksUpAndOnlyOnceWithTwoCollidersInOneStep) {
    GameTest game({.blocks = {"...."}, .props = {"P  t"}});
    // A collider without the player's tag touches the item and nothing happens.
    AddToucher(game.Cell(0, 3), "");
    game.StepSeconds(0.1);
    EXPECT_EQ(game.Amount("tnt"), 0);

    // Both colliders meet the item in the same step. The first contact has to use it up at once,
    // or the second would pay again and note the id twice.
    AddToucher(game.Cell(0, 3), PlayerTag);
    AddToucher(game.Cell(0, 3), PlayerTag);
    game.StepSeconds(0.1);
    EXPECT_EQ(game.Amount("tnt"), 1);
    EXPECT_EQ(game.Record().fieldItemCollectSaveData->collectedItemIDs.size(), 1);
}

TEST(FieldItemTest, AnItemWithoutDataCannotBePickedUp) {
    GameTest game({.blocks = {"..."}, .props = {"P t"}});
    // Without data there is nothing to hand over, so the touch must leave both the item and the
    // save as they are.
    game.Entities().RequireFirst<FieldItemGroup>().data1->getItemData = nullptr;
    ASSERT_TRUE(game.WalkTo(game.Cell(0, 2)));
    EXPECT_EQ(ItemCount(), 1);
    EXPECT_THAT(game.Record().fieldItemCollectSaveData->collectedItemIDs, IsEmpty());
}

} // namespace
} // namespace Borvale
