/*
 * Plays a small clearing with a single converter and checks both ways of using it: converting by
 * hand with the slider, and posting minions who produce on their own. The tests act through taps
 * and drags on the converter's sheet, then compare the panels, the owned amounts and the saved
 * slots. Several of them restart the game or add the converter late, because followers, posted
 * workers and the save must still agree on where each minion is.
 */
#include "borvale/converter/ResourceAutoGeneratingPanel.h"
#include "borvale/converter/ResourceConverterCanvas.h"
#include "borvale/support/GameTest.h"
#include "engine/animation/Animator.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/scene/Assets.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "venmora/ecs/entity/EntityComponent.h"
#include "venmora/ecs/system/Canvases.h"
#include "venmora/ecs/system/MasterSystem.h"
#include "venmora/ingame/follow/FollowerComponent.h"
#include "venmora/ingame/follow/LeaderComponent.h"
#include "venmora/ingame/human/HumanComponent.h"

namespace Borvale {
namespace {

constexpr char Smelter = 'C';
constexpr char Sawmill = 'S';

// A clearing with one converter.
class ConverterGame : public GameTest {
public:
    ConverterGame(char prop, Setup setup) : GameTest(With(prop, std::move(setup))) {}

    void GoToPad() {
        // A failed ASSERT leaves just this helper; the test that called it carries on.
        ASSERT_TRUE(WalkTo(Cell(3, 3)));
        StepSeconds(0.5);
    }

    void TapPanel(int index) { Tap(*Panel(index).button->gameObject); }

    static ResourceConverterCanvas& Sheet() { return *Main().canvases->resourceConverterCanvas; }
    static ResourceAutoGeneratingPanel& Panel(int index) { return *Sheet().autoGeneratingPanels.at(index); }

    // The slot is looked up afresh through the entities on each call, so it can be used again
    // after a restart, when a kept reference would be stale.
    static ResourceConverterCanvas::Slot& Slot(int index) {
        return Entities().RequireFirst<ResourceConverterGroup>().data1->autoGeneratingDatas.at(index);
    }

    // A worker counts when it is active, stands within 0.01 of its post and plays the Mining
    // state. One that is still walking, or has arrived but not begun, does not.
    static bool IsWorkedAt(int index) {
        const Entity* worker = Slot(index).friendViewEntity;
        return worker && worker->gameObject->IsActiveInHierarchy() &&
               glm::distance(worker->transform->Position(), Slot(index).workingPositionTransform->Position()) < 0.01f &&
               worker->Get<HumanComponent>().animator->CurrentState().name == "Mining";
    }

private:
    static Setup With(char prop, Setup setup) {
        // Eight rows of eight open cells. The converter sits at index 3 of row 3, the place
        // GoToPad walks to, and P at index 5 of row 5. A blank as the prop leaves the clearing
        // without a converter.
        setup.blocks.assign(8, "........");
        setup.props = {"", "", "", std::string("   ") + prop, "", "     P"};
        return setup;
    }
};

TEST(ConverterTest, TheSliderChoosesHowMuchIsConverted) {
    ConverterGame game(Smelter, {.currencies = {{"stone", 10}}});
    game.GoToPad();
    const Rect track =
        game.Sheet().convertAmountSlider->gameObject->Find("Track")->RequireComponent<RectTransform>().ScreenRect();
    // Drags from the middle of the track to the given share of its width at the same height, and
    // returns the amount then shown.
    const auto slideTo = [&](float value) {
        game.Drag(track.Center(), {track.min.x + track.Size().x * value, track.Center().y});
        return game.Sheet().destAmountText->GetText();
    };
    const Vector3 stand = game.Player().transform->Position();
    // Of 10 stone, a share of 0.05 is 0.5 and must show 1, while 0.75 is 7.5 and must show 7:
    // fractions are dropped, but the amount does not fall below one.
    EXPECT_EQ(slideTo(0.05f), "1");
    EXPECT_EQ(slideTo(0.75f), "7");
    // A drag on the slider must not also steer the player.
    EXPECT_THAT(game.Player().transform->Position(), IsNear(stand, 0.01f));

    game.Tap(*game.Sheet().convertButton->gameObject);
    // Converting 7 of 10 leaves 3, so the chosen amount has to come down to 3. The second tap
    // converts those, and 7 + 3 gives the 10 ore expected below.
    EXPECT_EQ(game.Amount("stone"), 3);
    EXPECT_EQ(game.Sheet().sourceReqAmountText->GetText(), "3");
    game.Tap(*game.Sheet().convertButton->gameObject);
    game.StepSeconds(3);
    EXPECT_EQ(game.Amount("ore"), 10);
    EXPECT_FALSE(game.Sheet().convertButton->IsInteractable());

    // Calling the handler directly goes past the disabled button. With nothing left to convert it
    // must report one error and add no ore.
    game.Sheet().convertButton->onClick();
    game.StepSeconds(3);
    EXPECT_EQ(game.TakeErrors().size(), 1);
    EXPECT_EQ(game.Amount("ore"), 10);
}

TEST(ConverterTest, TheChosenAmountFollowsWhatIsOwnedWithoutDrifting) {
    ConverterGame game(Smelter, {.currencies = {{"stone", 10}}});
    game.GoToPad();
    const auto stone = Assets::Load<CurrencyModel>("data/items/Currencies#stone");
    ASSERT_TRUE(game.Hub().onConsumeCurrency(stone, 3)); // the slider stays at its end
    EXPECT_EQ(game.Sheet().sourceReqAmountText->GetText(), "7");

    // 200 single gains on top of 7 make 207 owned, with the chosen amount still 7, hence 7/207.
    // Working the amount out from the slider's fraction at each gain could let rounding creep in.
    for (int i = 0; i < 200; ++i) game.Hub().onGetCurrency(stone, 1);
    EXPECT_FLOAT_EQ(game.Sheet().convertSliderValue(), 7.0f / 207);
    EXPECT_EQ(game.Sheet().sourceReqAmountText->GetText(), "7");
}

TEST(ConverterTest, APostedMinionWorksUntilTheStockIsFullAndIsCollected) {
    ConverterGame game(Smelter, {.minions = 1});
    game.GoToPad();
    game.TapPanel(0);
    EXPECT_EQ(game.FollowerCount(), 0);
    ASSERT_TRUE(game.StepUntil([&] { return game.IsWorkedAt(0); }, 3));
    // The only minion is posted, so the second panel has nobody to take.
    EXPECT_FALSE(game.Panel(1).button->IsInteractable());

    // One short of the limit, so the stock fills within the nine seconds and the rest of the wait
    // shows that it stops at 60.
    game.Slot(0).saveData->holdingAmount = 59;
    game.StepSeconds(9);
    EXPECT_EQ(game.Panel(0).generateAmountText->GetText(), "60/60");
    game.TapPanel(0);
    game.StepSeconds(3);
    EXPECT_EQ(game.Amount("stone"), 60);
    EXPECT_FALSE(game.Panel(0).button->IsInteractable());
    // Collecting takes the goods and leaves the worker at its post.
    EXPECT_EQ(game.FollowerCount(), 0);
}

TEST(ConverterTest, WorkersComeBackToARevealedSawmillAndNoMinionIsLostOrDoubled) {
    ConverterGame game(Sawmill, {.currencies = {{"wood", 500}, {"snow", 500}}, .minions = 3});
    game.GoToPad();
    // The sawmill is not usable at first, although the player already stands on its pad.
    EXPECT_FALSE(game.Sheet().isShow());
    ASSERT_TRUE(game.StepUntil([&] { return game.Sheet().isShow(); }, 20));
    game.StepSeconds(1);

    for (const int posted : {1, 2}) {
        game.GoToPad();
        // The first round fills slot 1 and the second slot 0. After the first restart just slot 1
        // is worked and two followers remain; after the second both are worked and one remains.
        game.TapPanel(2 - posted);
        game.Restart(); // while the minion is still on its way
        game.StepSeconds(1);
        EXPECT_EQ(game.IsWorkedAt(0), posted == 2);
        EXPECT_TRUE(game.IsWorkedAt(1));
        EXPECT_EQ(game.FollowerCount(), 3 - posted);
    }

    const auto source = Assets::LoadTemplate<EntityComponent>("templates/characters/Minion");
    // If a posted minion had also gone back to the pool, this spawn could hand it out a second
    // time.
    const Entity& next = game.Main().masterSystem->gameFunction->onSpawnEntityFromPool(source);
    for (const int slot : {0, 1}) EXPECT_NE(&next, game.Slot(slot).friendViewEntity);
}

TEST(ConverterTest, AMinionThatIsHeldUpIsPutAtItsPost) {
    ConverterGame game(Smelter, {.minions = 1});
    game.GoToPad();
    // Taken before the tap, because posting removes the minion from the followers.
    NavMeshAgent& agent = *game.Player().Get<LeaderComponent>().followers.Items().at(0)->navMeshAgent;
    game.TapPanel(1);
    // At speed 0 the minion cannot walk there, so the wait succeeds only if it is placed at its
    // post.
    agent.speed = 0;
    EXPECT_TRUE(game.StepUntil([&] { return game.IsWorkedAt(1); }, 6));
}

TEST(ConverterTest, AConverterThatAppearsAfterTheStartTakesItsWorkersBack) {
    const auto prepare = [](BorvaleSaveData& record) {
        using Post = ResourceConverterSaveData::ResourceAutoGeneratingSaveData;
        // The record claims two filled posts while the setup grants one minion, and the map has no
        // converter until the hub announces one below. The first post gets the minion.
        record.resourceConverterSaveDatas = {
            {"smelter", {std::make_shared<Post>("stone", true), std::make_shared<Post>("ore", true)}}};
    };
    ConverterGame game(' ', {.minions = 1, .prepare = prepare});
    game.Hub().onSpawnedEntity(
        Instantiate(Assets::LoadTemplate<EntityComponent>("templates/converter/Smelter")).ToEntity());
    game.StepSeconds(6.1);
    EXPECT_TRUE(game.IsWorkedAt(0));
    EXPECT_EQ(game.FollowerCount(), 0);
    EXPECT_EQ(game.Slot(1).saveData->holdingAmount, 1); // a post produces even when the save is short of minions
}

} // namespace
} // namespace Borvale
