/*
 * A search for a field item should put a marker on it, and picking the item up should take the
 * marker away. The Markers listener follows both events on the hub and keeps the names of what is
 * marked at the moment, in the order in which the markers came. One test starts searches by hand,
 * the other has them come from an antenna in the save.
 */
#include "borvale/data/components/FieldItemComponent.h"
#include "borvale/data/views/LocateViewTarget.h"
#include "borvale/support/GameTest.h"
#include "engine/scene/Assets.h"
#include "venmora/outgame/item/InventoryItemModel.h"

namespace Borvale {
namespace {

using testing::ElementsAre;

// The items that have a marker.
struct Markers : Tracked {
    Markers() {
        GameTest::Hub().onShowLocateView.Subscribe(
            this, [this](LocateViewTarget& target, auto&&...) { names.push_back(target.gameObject->name); });
        GameTest::Hub().onHideLocateView.Subscribe(
            this, [this](LocateViewTarget& target) { std::erase(names, target.gameObject->name); });
    }

    std::vector<std::string> names;
};

void Search(const std::string& item) {
    GameTest::Hub().onStartSearchFieldItem(Assets::Load<InventoryItemModel>("data/items/Items#" + item));
}

TEST(FieldItemSearchTest, AMarkerLeadsToTheItemUntilItIsPickedUp) {
    const GameTest game({.blocks = {"....."}, .props = {"P 7 8"}});
    const Markers markers;
    // No engine lies in this yard, so the first search adds no marker and raises no error.
    Search("engine");
    Search("wing");
    Search("propeller");
    EXPECT_THAT(markers.names, ElementsAre("Wing", "Propeller"));

    game.Hub().onGetFieldItem(*game.Entities().RequireFirst<FieldItemGroup>().data1);
    EXPECT_THAT(markers.names, ElementsAre("Wing"));
}

TEST(FieldItemSearchTest, WhatAnAntennaHasFoundIsMarkedAgainAtTheStart) {
    // Items 7 and 8 lie in the open and are marked. Item 9 shares its cell with the H block and
    // gets no marker.
    GameTest game({.blocks = {".....H", "......", "......"},
                   .props = {"     9", "P  N 8", "     7"},
                   .prepare = [](BorvaleSaveData& record) { record.constructDatas.push_back({"antenna0", 2}); },
                   .waitsUntilLoaded = false});
    // The markers are shown while the game loads, so the listener has to be in place before that.
    // The hub can be used as soon as the master system exists, and the test stops there to
    // subscribe before it lets the loading go on.
    ASSERT_TRUE(game.StepUntil([] { return GameTest::Main().masterSystem != nullptr; }));
    const Markers markers;
    game.WaitUntilLoaded();
    EXPECT_THAT(markers.names, ElementsAre("Propeller", "Wing"));
}

} // namespace
} // namespace Borvale
