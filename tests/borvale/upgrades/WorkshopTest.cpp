/*
 * Walks the player onto the workshop's pad and buys tools and clothing from the sheet that opens
 * there, then checks the held amounts, the levels and the effect on the player. WorkshopGame fixes
 * the map and writes the workshop into the save; a test adds currencies, items and levels. The
 * reward tests run on plain maps and raise a find through the hub or push the player into one.
 * Windows that pause the game show in a time scale of 0, and closing them must bring back both
 * time and the controls.
 */
#include "borvale/data/assets/Items.h"
#include "borvale/data/components/ToolUserComponent.h"
#include "borvale/support/GameTest.h"
#include "borvale/upgrades/RewardWindows.h"
#include "borvale/upgrades/ToolUpgradeButton.h"
#include "borvale/upgrades/ToolUpgradeCanvas.h"
#include "engine/base/Time.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "venmora/ecs/entity/EntityComponent.h"
#include "venmora/ecs/system/Canvases.h"
#include "venmora/ecs/system/MasterSystem.h"
#include "venmora/ingame/combat/HitpointComponent.h"
#include "venmora/ingame/follow/FollowerComponent.h"
#include "venmora/ingame/follow/LeaderComponent.h"
#include "venmora/ingame/movement/MoveComponent.h"

namespace Borvale {
namespace {

using Levels = std::vector<BorvaleSaveData::ToolUpgradeData>;

// Raises the event of a find without an object in the field. The component lives on the stack, so
// it is valid only during the call.
void AnnounceFind(const std::string& address) {
    FieldItemComponent find;
    find.owner = &GameTest::Player();
    find.getItemData = Assets::Load<DataAsset>("data/items/" + address).As<IFieldItemMasterData>();
    GameTest::Hub().onGetFieldItem(find);
}

// A clearing with two conifers and a workshop, which is built unless the test says otherwise.
class WorkshopGame : public GameTest {
public:
    // The setup is completed before the base class gets it, since that constructor already starts
    // the game.
    explicit WorkshopGame(Setup setup, const Levels& levels = {}, bool isBuilt = true)
        : GameTest(WithWorkshop(std::move(setup), levels, isBuilt)) {}

    void GoToPad() {
        ASSERT_TRUE(WalkTo(Cell(2, 2)));
        StepSeconds(0.5);
    }

    static ToolUpgradeCanvas& Sheet() { return *Main().canvases->toolUpgradeCanvas; }

    static ToolUpgradeButton& Card(const std::string& id) {
        for (const auto& info : Sheet().buttonDatas)
            if (info.targetType->type->id == id) return *info.button;
        Fail("No card for {}", id);
    }

    static int Level(const std::string& address) {
        return Hub().GetUpgradableItemCurrentLevel(Assets::Load<UpgradableInventoryItem>("data/items/" + address));
    }

    static float Speed() { return Player().Get<MoveComponent>().moveSpeed.finalValue(); }

private:
    // Replaces the caller's blocks, props and prepare; only the other fields of the setup get
    // through.
    static Setup WithWorkshop(Setup setup, const Levels& levels, bool isBuilt) {
        setup.blocks = {"......", "......", "......", "......", ".....T", "....T."};
        setup.props = {"", "", "  W", "", "    P"};
        setup.prepare = [=](BorvaleSaveData& record) {
            record.toolUpgradeDatas = levels;
            if (!isBuilt) return;
            // Built means two records under one id, the construction and its currency take point.
            record.constructDatas.push_back({"workshop0", 1});
            record.currencyTakePointDatas.push_back({"workshop0", 1, {}});
        };
        return setup;
    }
};

TEST(WorkshopTest, TheSheetOpensOnceTheWorkshopIsPaidForAndFollowsThePlayerOnAndOffThePad) {
    WorkshopGame game({.currencies = {{"wood", 20}, {"snow", 20}}}, {}, false);
    game.GoToPad();
    // Half a second must not be enough to pay, so the sheet is still closed; it opens while the
    // player keeps standing there.
    EXPECT_FALSE(game.Sheet().isShow());
    ASSERT_TRUE(game.StepUntil([&] { return game.Sheet().isShow(); }, 20));
    ASSERT_TRUE(game.StepUntil([&] { return game.Main().gameStat.playable; }));

    ASSERT_TRUE(game.WalkTo(game.Cell(4, 4)));
    EXPECT_FALSE(game.Sheet().isShow());
    game.GoToPad();
    EXPECT_TRUE(game.Sheet().isShow());

    // The tap must close the sheet without also being taken as a push on the stick.
    const Vector3 position = game.Player().transform->Position();
    game.Tap(*game.Sheet().closeButton->gameObject);
    game.StepSeconds(0.5);
    EXPECT_FALSE(game.Sheet().isShow());
    EXPECT_THAT(game.Player().transform->Position(), IsNear(position, 0.05f));
}

TEST(WorkshopTest, TheSheetComesBackForAPlayerWhoReturnsWhileItCloses) {
    WorkshopGame game({});
    game.GoToPad();
    // Two moments of the closing, 2 and 6 frames in: both times the sheet is still active and must
    // open again. Setting the position directly gives exact frame counts, which walking would not.
    for (const int framesAway : {2, 6}) {
        game.Player().transform->SetPosition(game.Cell(4, 2));
        game.Step(framesAway);
        ASSERT_TRUE(game.Sheet().gameObject->IsActiveSelf());
        game.Player().transform->SetPosition(game.Cell(2, 2));
        game.StepSeconds(1);
        EXPECT_TRUE(game.Sheet().gameObject->IsActiveSelf());
    }
    game.Tap(*game.Sheet().closeButton->gameObject);
    game.StepSeconds(0.5);
    EXPECT_FALSE(game.Sheet().gameObject->IsActiveSelf());
}

TEST(WorkshopTest, BootsAndParkaTakeEffectAtOnceAndAfterARestart) {
    WorkshopGame game({.currencies = {{"snow", 50}}});
    game.GoToPad();
    game.Tap(*game.Card("boots").button->gameObject);
    // Read between the purchases, so that only the parka can account for a difference.
    const int health = game.Player().Get<HitpointComponent>().currentHP;
    game.Tap(*game.Card("clothes").button->gameObject);
    EXPECT_EQ(game.Player().Get<HitpointComponent>().currentHP, health) << "a parka raises only the maximum";

    // The first run checks the purchases themselves, the second what the restart loaded. Together
    // they cost 50 - 5 = 45 snow. The checks after the loop see the game after a second restart.
    for (int run = 0; run < 2; ++run) {
        const auto& hitpoints = game.Player().Get<HitpointComponent>();
        EXPECT_EQ(game.Amount("snow"), 5);
        EXPECT_EQ(hitpoints.maxHP, 130);
        EXPECT_EQ(game.Card("boots").levelText->GetText(), "2");
        game.Restart();
    }
    // A scene starts at the full health that the parka gives.
    EXPECT_GT(game.Player().Get<HitpointComponent>().currentHP, 120);
    EXPECT_NEAR(game.Speed(), 7.75f, 0.3f); // less a little for the cold
}

TEST(WorkshopTest, AnUpgradedAxeFellsATreeSooner) {
    WorkshopGame game({.currencies = {{"wood", 20}}, .items = {"shovel", "axe"}});
    const auto secondsToFell = [&](int line, int cell) {
        EXPECT_TRUE(game.WalkTo(game.Cell(4, 4)));
        game.PushTowards(game.Cell(line, cell), 0.5);
        const float start = Time::Elapsed();
        const Vector3Int tree(line, cell, 0);
        EXPECT_TRUE(game.StepUntil([&] { return game.Record().blockSaveData[tree].IsBroken(); }, 20));
        return Time::Elapsed() - start;
    };
    const float before = secondsToFell(4, 5);
    game.GoToPad();
    game.Tap(*game.Card("axe").button->gameObject);
    EXPECT_LT(secondsToFell(5, 4), 0.85f * before);
}

TEST(WorkshopTest, BuyingThePickaxePausesTheGameUntilItsWindowIsClosed) {
    WorkshopGame game({.currencies = {{"snow", 40}, {"wood", 61}}});
    game.GoToPad();
    EXPECT_EQ(game.Card("pickaxe").upgrade_nextLevelText->GetText(), "1");
    game.Tap(*game.Card("pickaxe").button->gameObject);
    game.StepSeconds(1);

    EXPECT_EQ(game.Amount("pickaxe"), 1);
    EXPECT_EQ(game.Amount("wood"), 1);
    // The level counts from 0, while the card counts from 1.
    EXPECT_EQ(game.Level("Tools#pickaxe"), 0);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(game.Main().gameStat.playable);
    const Ref window = Scenes::FindComponent<NewToolGetWindow>();
    EXPECT_EQ(window->contentRoot.toolNameText->GetText(), "Pickaxe");

    game.Tap(*window->footerRoot.button->gameObject);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(game.Main().gameStat.playable);

    // Another find, while the window is still closing, must get a window that can be closed too.
    game.StepSeconds(0.5);
    AnnounceFind("Tools#axe");
    game.StepSeconds(2);
    // Taps the window found earlier, so the second find has to open that one again.
    game.Tap(*window->footerRoot.button->gameObject);
    game.StepSeconds(1.1);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(window->gameObject->IsActiveSelf());
}

TEST(WorkshopTest, ACardCanBePressedOnlyWhenThereIsALevelToBuyAndAllOfItsPrice) {
    // Wood is one short of the pickaxe's 60, the shovel is at its last level and the axe is not
    // owned: three reasons for a card to be locked.
    WorkshopGame game({.currencies = {{"snow", 500}, {"wood", 59}}, .items = {"shovel"}}, {{"shovel", 4}});
    game.GoToPad();
    EXPECT_TRUE(game.Card("shovel").maxText->IsActiveSelf());
    for (const char* id : {"shovel", "axe", "pickaxe"}) EXPECT_FALSE(game.Card(id).button->IsInteractable()) << id;

    // As if the amounts had changed since the cards were refreshed.
    game.Card("shovel").button->onClick();
    game.Card("pickaxe").button->onClick();
    // Two forced presses leave one error and spend nothing.
    EXPECT_EQ(game.TakeErrors().size(), 1);
    EXPECT_EQ(game.Amount("snow"), 500);
    EXPECT_EQ(game.Amount("pickaxe"), 0);

    game.Hub().onGetCurrency(Assets::Load<CurrencyModel>("data/items/Currencies#wood"), 1);
    game.Step();
    EXPECT_TRUE(game.Card("pickaxe").button->IsInteractable());
}

TEST(WorkshopTest, ASavedLevelThatTheTableLacksCountsAsTheNearest) {
    // Boots at 99 count as 4, the last level, and the shovel at -3 as 0, so buying one level makes
    // it 1 rather than -2. No item is called gone, and its entry must not disturb the others.
    WorkshopGame game({.currencies = {{"snow", 15}}, .items = {"shovel"}},
                      {{"boots", 99}, {"shovel", -3}, {"gone", 2}});
    EXPECT_EQ(game.Level("Items#boots"), 4);
    EXPECT_NEAR(game.Speed(), 10, 0.3f);
    EXPECT_EQ(game.Hub().GetUpgradableItemCurrentLevel(MakeAsset<UpgradableInventoryItem>()), -1);

    game.GoToPad();
    game.Tap(*game.Card("shovel").button->gameObject);
    EXPECT_EQ(game.Level("Tools#shovel"), 1);
}

TEST(RewardWindowTest, AToolInTheFieldIsCelebratedUnlessItIsOwnedAlready) {
    // The amount ends at 1 in both runs: picked up in one, held from the start in the other.
    for (const bool isOwned : {false, true}) {
        GameTest::Setup setup{.blocks = {".....", ".....", "....."}, .props = {"", " P v"}};
        if (isOwned) setup.items = {"shovel"};
        GameTest game(setup);
        game.PushTowards(game.Cell(1, 3), 1.2);
        EXPECT_EQ(game.Amount("shovel"), 1);
        EXPECT_EQ(Scenes::FindComponent<NewToolGetWindow>() == nullptr, isOwned);
    }
}

TEST(RewardWindowTest, OfThePlainItemsOnlyAPieceOfTheAirplaneHaltsTheGame) {
    GameTest game({.blocks = {"...", "...", "..."}, .props = {"", " P"}});
    // The plain item goes first, so a scale of 0 after the wing cannot be left over from it.
    for (const std::string name : {"tnt", "wing"}) {
        AnnounceFind("Items#" + name);
        game.StepSeconds(1);
        EXPECT_EQ(Time::Scale(), name == "wing" ? 0 : 1);
    }
    const Ref window = Scenes::FindComponent<GoalPieceGetWindow>();
    EXPECT_EQ(window->contentRoot.pieceNameText->GetText(), "Wing");
    game.Tap(*window->footerRoot.button->gameObject);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(game.Main().gameStat.playable);
}

TEST(ToolUseTest, APooledMinionGathersNoSecondSetOfTools) {
    GameTest game({.blocks = {"...", "...", "..."}, .props = {"", " P"}, .minions = 1});
    Entity& minion = *game.Player().Get<LeaderComponent>().followers.Items().at(0)->owner;
    game.Hub().onRemovedEntity(minion);
    const auto source = Assets::LoadTemplate<EntityComponent>("templates/characters/Minion");
    // The pool has to hand back the same entity, or the count below would say nothing about reuse.
    ASSERT_EQ(&game.Main().masterSystem->gameFunction->onSpawnEntityFromPool(source), &minion);
    game.Hub().onSpawnedEntity(minion);
    EXPECT_EQ(minion.Get<ToolUserComponent>().rightHandRoot->gameObject->Children().size(), 3);
}

} // namespace
} // namespace Borvale
