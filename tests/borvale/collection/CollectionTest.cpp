/*
 * Checks the way of a collection item from chest to buff: opening, announcement, list, upgrade and
 * effect on the player. The tests start from a prepared save record, act through taps or hub
 * events, and read the collection canvas and the player's final values. Canvas and cards are
 * looked up through the running game on each call, so the helpers also work after Restart. Opening
 * and closing panels take time, so steps must follow a tap before the result is read.
 */
#include "borvale/collection/CollectionBuffs.h"
#include "borvale/collection/CollectionCanvas.h"
#include "borvale/collection/CollectionDetailPanel.h"
#include "borvale/collection/CollectionItem.h"
#include "borvale/collection/CollectionItemButton.h"
#include "borvale/collection/CollectionPanel.h"
#include "borvale/collection/NewCollectionPanel.h"
#include "borvale/data/assets/Items.h"
#include "borvale/data/components/ToolUserComponent.h"
#include "borvale/data/components/TreasureBoxComponent.h"
#include "borvale/support/GameTest.h"
#include "engine/scene/Assets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "venmora/ecs/system/Canvases.h"
#include "venmora/ingame/human/PlayerGroup.h"

namespace Borvale {
namespace {

using Entries = std::vector<BorvaleSaveData::CollectionItemData>;

GameTest::Setup Owning(const Entries& entries) {
    // The lambda keeps its own copy of entries, because it runs when the game starts and the
    // argument may be gone by then.
    return {
        .blocks = {"~~~~~~~~", "~......~", "~......~", "~......~", "~~~~~~~~"},
        .props = {"", "", " P c  c"},
        .items = {"shovel", "axe"},
        .prepare = [entries](BorvaleSaveData& record) { *record.collectionSaveData = {!entries.empty(), entries}; }};
}

CollectionCanvas& Hud() {
    return *GameTest::Main().canvases->collectionCanvas;
}

// 11 while an announcement is up and 0 once it has closed.
int SortingOrder() {
    return Hud().gameObject->RequireComponent<Canvas>().sortingOrder;
}

bool IsPlayable() {
    return GameTest::Main().gameStat.playable;
}

// The wait lets a panel finish opening or closing. A test that needs the moment in between has to
// call Tap itself.
void Press(GameTest& game, const Ref<Button>& button) {
    game.Tap(*button->gameObject);
    game.StepSeconds(0.6);
}

// Empty for an item that has no card, such as a saved key that the collection does not know.
Ref<CollectionItemButton> Card(const std::string& saveKey) {
    return Hud().collectionPanel->GetCollectionItemButton(saveKey);
}

TEST(CollectionTest, AChestOpensOnceAnnouncesItsItemAndIsGoneAfterARestart) {
    GameTest::Setup setup = Owning({});
    setup.prepare = [](BorvaleSaveData& record) {
        // An entry that says false must count as a closed chest; its mere presence does not mean
        // opened.
        record.treasureBoxData->treasureBoxOpened.Add("treasurechest0", false);
    };
    GameTest game(setup);
    const NewCollectionPanel& announcement = *Hud().newCollectionPanel;
    game.Steer(Axis::Right);
    ASSERT_TRUE(game.StepUntil([] { return !IsPlayable(); }));
    game.Release();
    EXPECT_FALSE(announcement.gameObject->IsActiveSelf());
    game.StepSeconds(1.5);
    EXPECT_EQ(SortingOrder(), 11);
    EXPECT_FALSE(Hud().collectionButton->gameObject->IsActiveSelf());

    // The steering from before the announcement must not carry the player on once control returns.
    const Vector3 stop = game.Player().transform->Position();
    Press(game, announcement.okButton);
    game.StepSeconds(1);
    EXPECT_THAT(game.Player().transform->Position(), IsNear(stop, 0.05f));
    EXPECT_EQ(SortingOrder(), 0);
    ASSERT_TRUE(game.WalkTo(game.Cell(2, 1)));
    // Pushes against the spot of the opened chest; a second opening would take control away again.
    game.PushTowards(game.Cell(2, 3), 1);
    EXPECT_TRUE(IsPlayable());

    game.Restart();
    // Which item the chest gave is left open; only level 1 and a count of 1 are fixed.
    EXPECT_THAT(game.Record().collectionSaveData->items, testing::ElementsAre(testing::FieldsAre(testing::_, 1, 1)));
    EXPECT_TRUE(Hud().collectionButton->gameObject->IsActiveSelf());
    ASSERT_EQ(game.Entities().GetEntityNumbers<TreasureBoxGroup>(), 1);
    EXPECT_EQ(game.Entities().RequireFirst<TreasureBoxGroup>().data1->saveKey, "treasurechest1");
}

// The pickaxe is bought after the first two islands, so nothing found there may be for the pickaxe alone; and every
// chest of the stage has a key of its own.
TEST(CollectionTest, EveryChestHoldsWhatHelpsWhereItStandsUnderAKeyOfItsOwn) {
    const GameTest game;
    const float firstTwoIslands = GameTest::Cell(33, 0).z; // and nearer the camera
    std::set<std::string> keys;
    int early = 0;
    game.Entities().Foreach<TreasureBoxGroup>([&](TreasureBoxGroup& group) {
        const TreasureBoxComponent& chest = *group.data1;
        SCOPED_TRACE(chest.saveKey);
        // Comes before the early return, so the keys of the later islands are compared as well.
        EXPECT_TRUE(keys.insert(chest.saveKey).second);
        if (group.entity->transform->Position().z > firstTwoIslands) return;
        ++early;
        for (const auto& item : chest.collectionDatabase->items)
            if (const auto buff = item->buff.As<AToolCollectionBuff>())
                EXPECT_NE(buff->targetTool->id, "pickaxe") << item->saveKey;
    });
    EXPECT_EQ(keys.size(), 8u);
    // Shows that the loop did look at chests in the early part.
    EXPECT_EQ(early, 4);
}

TEST(CollectionTest, AnAnnouncementRightAfterAnotherStaysUp) {
    GameTest game(Owning({}));
    const auto& items = game.Main().collectionDatabase->items;
    game.Hub().onShowNewCollectionItemPanel(items.at(0));
    game.StepSeconds(1.5);
    // Tap without a wait, so that the second announcement arrives while the first is still
    // closing. The 3 seconds after it give that closing time to finish and wrongly take the new
    // panel down.
    game.Tap(*Hud().newCollectionPanel->okButton->gameObject);
    game.Hub().onShowNewCollectionItemPanel(items.at(1));
    game.StepSeconds(3);

    // The value belongs to the second item, so its content has replaced that of the first.
    EXPECT_EQ(Hud().newCollectionPanel->effectValueText->GetText(), "+25%");
    EXPECT_EQ(SortingOrder(), 11);
    Press(game, Hud().newCollectionPanel->okButton);
    EXPECT_TRUE(IsPlayable());
}

TEST(CollectionTest, TheListStaysShutWhileSomethingElseHasTheControls) {
    GameTest game(Owning({{"acorn", 1, 1}}));
    game.StepSeconds(0.5);
    // Stands for any other screen or scene that has taken control.
    game.Hub().onChangePlayable(false);
    Press(game, Hud().collectionButton);
    EXPECT_FALSE(Hud().collectionPanel->gameObject->IsActiveSelf());
}

TEST(CollectionTest, DuplicatesBuyALevelThatCountsFromTheNextApplication) {
    // The feather adds 8% speed per level. Its upgrade uses up 2 of the 3 duplicates, which leaves
    // "1/2" and too few for another. The key "lost" matches no item and must be passed over.
    GameTest game(Owning({{"lost", 1, 1}, {"acorn", 1, 1}, {"feather", 1, 3}}));
    const auto speed = [&] { return game.Player().Get<MoveComponent>().moveSpeed.finalValue(); };
    const CollectionDetailPanel& detail = *Hud().collectionDetailPanel;
    EXPECT_FLOAT_EQ(speed(), 7 * 1.08f);
    game.StepSeconds(0.5);
    Press(game, Hud().collectionButton);
    EXPECT_FALSE(IsPlayable());
    EXPECT_FALSE(Card("lost"));
    Press(game, Card("feather")->button);
    const Vector3 place = detail.transform->Position();

    Press(game, detail.upgradeButton);
    EXPECT_EQ(Card("feather")->levelText->GetText(), "LVL 2");
    EXPECT_EQ(Card("feather")->countText->GetText(), "1/2");
    EXPECT_EQ(detail.valueBeforeText->GetText(), "+16%");
    EXPECT_EQ(detail.valueAfterText->GetText(), "+24%");
    EXPECT_FALSE(detail.upgradeButton->IsInteractable());
    // Refreshing the numbers after an upgrade must not move the panel.
    EXPECT_THAT(detail.transform->Position(), IsNear(place));

    Press(game, Hud().collectionPanel->okButton);
    EXPECT_FALSE(detail.gameObject->IsActiveSelf());
    EXPECT_TRUE(IsPlayable());
    EXPECT_TRUE(Hud().collectionButton->IsInteractable());
    const float before = speed(); // the cold has slowed the player by now
    game.Hub().onApplyCollectionItemsBuff(nullptr, game.Player());
    // Until now the player still had the 8% of level 1. The new application has to take that out
    // before it adds the 16% of level 2, or both would count.
    EXPECT_FLOAT_EQ(speed(), before / 1.08f * 1.16f);
}

TEST(CollectionTest, DetailsOpenBelowTheirCardOnEveryScreenAndCloseWithASecondPress) {
    // A narrow, a common and a wide shape, since the room below a card depends on the proportions.
    for (const Vector2Int& screen : {Vector2Int(360, 840), Vector2Int(1080, 1920), Vector2Int(720, 960)}) {
        GameTest::Setup setup = Owning({{"acorn", 1, 1}, {"cocoa", 1, 1}, {"mitten", 1, 1}, {"diamond", 1, 1}});
        setup.harness.screenSize = screen;
        GameTest game(setup);
        GameObject& detail = *Hud().collectionDetailPanel->gameObject;
        game.StepSeconds(0.5);
        Press(game, Hud().collectionButton);

        // The second card is pressed while the details of the first are open, so the panel has to
        // move over instead of closing.
        for (const char* item : {"diamond", "cocoa"}) {
            Press(game, Card(item)->button);
            const Rect area = RectTransform::Of(detail).ScreenRect();
            // Screen y grows upwards, so below means a top edge under the card's bottom edge.
            EXPECT_LT(area.max.y, RectTransform::Of(*Card(item)->gameObject).ScreenRect().min.y);
            EXPECT_GT(area.min.y, 0);
            EXPECT_NEAR(area.Center().x, screen.x / 2.0, 1);
        }
        Press(game, Card("cocoa")->button);
        EXPECT_FALSE(detail.IsActiveSelf());
    }
}

TEST(CollectionTest, AToolBuffNeedsItsToolAndReplacesTheLastOfItsKind) {
    // A count of 0 still means owned: level alone decides the buff. The acorn at level 2 gives the
    // axe 50% power, the mitten gives the shovel 25% power and the cocoa 15% speed.
    GameTest game(Owning({{"acorn", 2, 0}, {"mitten", 1, 0}, {"cocoa", 1, 0}}));
    Entity& player = game.Player();
    const auto& digger = player.Get<HarvesterComponent>();
    // Measured before any tool is chosen, as the base that each gain is divided by.
    const Vector2 bare(digger.harvestPower.finalValue(), digger.harvestSpeed.finalValue());
    const auto gainWith = [&](const std::string& tool) {
        player.Get<ToolUserComponent>().currentUsingTool =
            Assets::Load<InventoryModel_Tool>("data/items/Tools#" + tool);
        game.Hub().onApplyCollectionItemsBuff(nullptr, player);
        return Vector2(digger.harvestPower.finalValue(), digger.harvestSpeed.finalValue()) / bare;
    };

    EXPECT_THAT(gainWith("pickaxe"), IsNear(Vector2(1, 1)));
    EXPECT_THAT(gainWith("axe"), IsNear(Vector2(1.5f, 1)));
    // If the axe's buff were still there, power would come to 1.5 * 1.25 = 1.875.
    EXPECT_THAT(gainWith("shovel"), IsNear(Vector2(1.25f, 1.15f)));
}

// A tie rounds up, 12.25 to 12.3, float noise as in 0.1f * 3 disappears, and a zero decimal is
// dropped, so 99.96 becomes 100 and not 100.0.
TEST(CollectionTest, ValuesShowOneDecimalAtTheMost) {
    const CollectionUIData data{.valueDisplayTemplate = "+[value]%"};
    EXPECT_EQ(data.Format(12.25f), "+12.3%");
    EXPECT_EQ(data.Format(0.1f * 3), "+0.3%");
    EXPECT_EQ(data.Format(99.96f), "+100%");
}

} // namespace
} // namespace Borvale
