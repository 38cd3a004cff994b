/*
 * Loads one-off stages from a block map and a prop map, then checks which entities the props
 * became, where they stand and which way they face. Named() and Ids() look entities up by the id
 * they received at loading; ids count up separately for each kind of prop, line by line. Some
 * tests fill the save record through .prepare, which has to happen before the stage is built. A
 * prop's column in its string is its cell, so the two maps are read one above the other.
 */
#include "borvale/data/World.h"
#include "borvale/data/components/BuildingComponent.h"
#include "borvale/data/components/CurrencyTakePointComponent.h"
#include "borvale/data/components/FastTravelPointComponent.h"
#include "borvale/data/components/FieldItemComponent.h"
#include "borvale/data/components/SealedInBlockTargetComponent.h"
#include "borvale/data/components/TreasureBoxComponent.h"
#include "borvale/data/views/SleighRenderer.h"
#include "borvale/support/Blocks.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "venmora/ecs/entity/EntityComponent.h"

namespace Borvale {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// The member with that id; null when there is none.
template <class Group>
auto* Named(std::string_view id) {
    // Derives the pointer type from the group's first component without creating a group, as
    // decltype does not evaluate its operand. The pointer is good for as long as the entity
    // exists.
    decltype(&*Group().data1) found = nullptr;
    GameTest::Entities().Foreach<Group>([&](Group& group) {
        if (group.data1->id == id) found = &*group.data1;
    });
    return found;
}

// The ids come in the order in which the entities are visited, so compare them without regard to
// order.
template <class Group>
std::vector<std::string> Ids() {
    std::vector<std::string> ids;
    GameTest::Entities().Foreach<Group>([&](Group& group) { ids.push_back(group.data1->id); });
    return ids;
}

TEST(PropsTest, PropsAreNumberedLineByLineAndPlacedHoweverFarAway) {
    const std::string gap(60, ' ');
    const GameTest game({.blocks = {"I" + gap + "I", "I."}, .props = {"m" + gap + "m", "mP"}});
    EXPECT_THAT(Named<SealedEntityInBlockGroup>("MinionInIce1")->owner->transform->Position(),
                IsNear(game.Cell(0, 61)));
    EXPECT_THAT(Named<SealedEntityInBlockGroup>("MinionInIce2")->owner->transform->Position(), IsNear(game.Cell(1, 0)));
    EXPECT_TRUE(BlockAt(0, 61));
    EXPECT_FALSE(SnowAt(0, 61));
}

TEST(PropsTest, ASealedThingNeedsABlockOfItsKind) {
    // The three m stand over open ground, a T and a #, in that order, and the errors are expected
    // in the same order.
    GameTest game({.blocks = {"..T#"}, .props = {"Pmmm"}});
    EXPECT_THAT(game.TakeErrors(),
                ElementsAre(HasSubstr("Block is null"), HasSubstr("not sealable"), HasSubstr("not sealable")));
    EXPECT_THAT(Ids<SealedEntityInBlockGroup>(), IsEmpty());
}

TEST(PropsTest, WhatWasFreedDoesNotPointAtTheBlockThatAnotherCellHasTakenFromThePool) {
    const GameTest game({.blocks = {"III......."}, .props = {"wmw      P"}, .prepare = [](BorvaleSaveData& record) {
                             // The record touches the blocks of cells 0 and 1 and lists what they
                             // held, screw0 and MinionInIce0. Cell 2 with screw1 is left as the
                             // map has it.
                             record.blockSaveData[{0, 0, 0}] = record.blockSaveData[{0, 1, 0}] = {.isDirty = true};
                             record.sealedInBlockTargetDatas = {{"screw0", true}, {"MinionInIce0", true}};
                         }});
    // The freed minion is not laid out again, while the freed screw is still there, without a
    // block around it.
    EXPECT_THAT(Ids<SealedEntityInBlockGroup>(), UnorderedElementsAre("screw0", "screw1"));
    EXPECT_FALSE(Named<SealedEntityInBlockGroup>("screw0")->sealingBlockEC);
    // Compares the objects themselves, so that a link to some other block would not pass.
    EXPECT_EQ(Named<SealedEntityInBlockGroup>("screw1")->sealingBlockEC->gameObject, BlockAt(0, 2)->owner->gameObject);
}

TEST(PropsTest, AToolThatThePlayerOwnsIsNotLaidOutAgain) {
    for (const bool isOwned : {false, true}) {
        GameTest::Setup setup{.blocks = {"-...."}, .props = {"x v P"}};
        if (isOwned) setup.items = {"shovel", "axe"};
        const GameTest game(setup);
        // One line covers both rounds: the axe must be absent exactly when it is owned, and the
        // same goes for the field item below.
        EXPECT_EQ(Named<SealedEntityInBlockGroup>("Axe") == nullptr, isOwned);
        EXPECT_EQ(Ids<FieldItemGroup>().empty(), isOwned);
    }
}

TEST(PropsTest, ABridgeLiesAcrossItsChannelAndClearsTheCellsAboutIt) {
    // One is at the stage's edge, with snow on one side and walls on the other.
    GameTest game({.blocks = {".......-=~", "~===~..-=~", ".......-=~"}, .props = {"        b", "  b", "P"}});
    game.StepSeconds(0.1);
    const BuildingComponent& alongX = *Named<ConstructionGroup>("bridge0");
    const BuildingComponent& alongZ = *Named<ConstructionGroup>("bridge1");
    EXPECT_THAT(alongX.owner->transform->Forward(), IsNear(Axis::Forward));
    EXPECT_THAT(alongZ.owner->transform->Forward(), IsNear(Axis::Right));
    EXPECT_TRUE(Named<CurrencyTakePointGroup>("bridge1")->reqDefinition);

    const auto hasWall = [&](int line, int cell) {
        // Casts from 1 below the ground up to 8 above it and asks for the wall layer alone, so
        // snow and blocks do not count.
        return Physics::Raycast({game.Cell(line, cell) - Axis::Up, Axis::Up}, 9, LayerMask::Of(Layers::Wall));
    };
    EXPECT_FALSE(SnowAt(0, 7) || SnowAt(1, 7) || hasWall(0, 9) || hasWall(1, 9));
    EXPECT_TRUE(SnowAt(2, 7) && hasWall(2, 9) && hasWall(1, 0));
}

TEST(PropsTest, BuildingsAndChestsAreNumberedAndOnlyListedIdsGetPrices) {
    // The marks are at cells 0, 4, 8, 12 and 16. The chest at cell 12 is the fourth prop but the
    // second chest, hence treasurechest1.
    const GameTest game({.blocks = {"-...-...-...-...."}, .props = {"1   c   1   c   P"}});
    EXPECT_THAT(Named<ConstructionGroup>("bonfireCamp1")->owner->transform->Position(), IsNear(game.Cell(0, 8)));
    EXPECT_TRUE(Named<CurrencyTakePointGroup>("bonfireCamp0")->reqDefinition);
    EXPECT_FALSE(Named<CurrencyTakePointGroup>("bonfireCamp1")->reqDefinition);
    // Snow stays over a chest but is cleared where a building stands.
    EXPECT_TRUE(SnowAt(0, 12) && !SnowAt(0, 8));

    const Entity& chest = *game.Entities().GetClosestEntityToPoint<TreasureBoxGroup>(game.Cell(0, 12));
    EXPECT_EQ(chest.Get<TreasureBoxComponent>().saveKey, "treasurechest1");
    EXPECT_THAT(game.Player().transform->Position(), IsNear(game.Cell(0, 16), 0.1f));
}

TEST(PropsTest, TheEndsOfASleighFaceOppositeWaysAndOpenTogetherWhicheverIsPlacedFirst) {
    for (const std::string props : {"Q    q    P", "q    Q    P"}) {
        for (const int level : {0, 1}) {
            SCOPED_TRACE(props + " at level " + std::to_string(level));
            const GameTest game({.blocks = {"..........."}, .props = {props}, .prepare = [&](BorvaleSaveData& record) {
                                     // The level is saved once, under a single construction id,
                                     // yet both ends have to follow it.
                                     record.currencyTakePointDatas = {{"sleigh_quarry0", level, {}}};
                                     record.constructDatas = {{"sleigh_quarry0", level}};
                                 }});
            // The direction belongs to the letter, not to the order of placement, so it is looked
            // up by mark in both layouts.
            for (const auto& [mark, facing] : {std::pair('Q', Axis::Right), std::pair('q', -Axis::Right)}) {
                const Vector3 place = game.Cell(0, static_cast<int>(props.find(mark)));
                const Entity& end = *game.Entities().GetClosestEntityToPoint<FastTravelPointGroup>(place);
                EXPECT_THAT(end.transform->Forward(), IsNear(facing));
                EXPECT_EQ(end.Get<FastTravelPointComponent>().id, "sleigh_quarry");
                // At level 0 both ends exist but stay shut, with the trigger off and the built
                // view hidden.
                EXPECT_EQ(end.Get<FastTravelPointComponent>().trigger->IsEnabled(), level > 0);
                EXPECT_EQ(end.gameObject->RequireComponent<SleighRenderer>().builtViewRoot->IsActiveSelf(), level > 0);
            }
        }
    }
}

} // namespace
} // namespace Borvale
