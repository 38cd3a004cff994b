/*
 * Checks currencies, the inventory, pending gains and shortened amounts in a running app whose
 * scene holds one currency counter and one item cell. Amounts are changed through the presenters
 * and then compared with the presenter's figure, the saved data or the text on screen. The
 * counter's text runs after the stored amount, so tests let about a second pass before they expect
 * the two to agree.
 */
#include "engine/scene/Assets.h"
#include "engine/ui/Text.h"
#include "support/ShellHarness.h"
#include "venmora/core/PresenterController.h"
#include "venmora/outgame/OutGameUtility.h"
#include "venmora/outgame/item/CurrencyModel.h"
#include "venmora/outgame/item/CurrencyView.h"
#include "venmora/outgame/item/InventoryItemModel.h"
#include "venmora/outgame/item/InventoryItemView.h"
#include "venmora/outgame/item/ItemPresenter.h"
#include "venmora/outgame/item/ItemSaveData.h"

namespace Venmora {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

constexpr int Most = std::numeric_limits<int>::max();
constexpr int Least = std::numeric_limits<int>::min();

// An amountText of "." refers to the Text on the same object, while the icon is the shared Picture
// at the end.
constexpr const char* SceneWithViews = R"({"children": {
    "Counter": {"components": {"Text": {}, "CurrencyView": {
        "icon": "Icon", "amountText": ".", "showCurrencyModel": {"id": "wood"}}}},
    "Cell": {"components": {"Text": {}, "InventoryItemView": {
        "icon": "Icon", "amountText": ".", "maxCountColor": "black"}}},
    "Icon": {"components": {"Picture": {}}}
}})";

class ItemTest : public testing::Test, public ShellHarness {
protected:
    ItemTest() : ShellHarness({.files = {{"scenes/Empty.json", SceneWithViews}}}) {
        wood.id = "wood";
        bomb.id = "bomb";
        bomb._maxCount = 3;
        // The harness is a base class and so already running here, with the scene loaded and the
        // view there to be found.
        Currencies().SetupView({Scenes::FindComponent<CurrencyView>()});
    }

    // Looked up again on each call, because a reinitialisation or a relaunch replaces the
    // presenters and a stored reference would go stale.
    static ItemPresenter& Items() { return *Utility<OutGameUtility>().GetPresenter<ItemPresenter>(); }
    static CurrencyPresenter& Currencies() { return *Items().currencyPresenter; }
    static InventoryPresenter& Inventory() { return *Items().inventoryPresenter; }
    static int Shown() { return std::stoi(Scenes::FindComponent<CurrencyView>()->amountText->GetText()); }

    CurrencyModel wood;
    InventoryItemModel bomb;
};

TEST_F(ItemTest, CurrencyIsSpentOnlyWhenHeldAndSaturates) {
    // Nothing has been gained yet, and then even spending 0 fails. Below, after 100 - 30 - 70 = 0,
    // spending 0 succeeds.
    EXPECT_FALSE(Currencies().Consume(wood, 0));
    Currencies().Add(wood, 100);
    EXPECT_TRUE(Currencies().Consume(wood, 30));
    EXPECT_FALSE(Currencies().Consume(wood, 80));
    EXPECT_TRUE(Currencies().Consume(wood, 70));
    EXPECT_TRUE(Currencies().Consume(wood, 0));

    for (const int limit : {Most, Least}) {
        // Three additions are needed on the second round: from the maximum, adding the minimum
        // gives -1 first, the next one would pass the lower end and is held there, and the third
        // must change nothing.
        for (int i = 0; i < 3; ++i) Currencies().Add(wood, limit);
        EXPECT_EQ(Currencies().GetCurrent(wood), limit);
        StepSeconds(1.1);
        EXPECT_EQ(Shown(), limit);
    }
}

TEST_F(ItemTest, OnlyTheFirstGainOfAnItemMayPassItsMaximum) {
    // The first gain is kept whole, 5 against a maximum of 3. Spending 3 leaves 2, one more makes
    // 3, and there the inventory is full.
    EXPECT_EQ(Inventory().Add(bomb, 5), InventoryFlowResultCode::Success);
    // Adding this to the 5 held would overflow an int, so the refusal must not depend on a wrapped
    // sum.
    EXPECT_EQ(Inventory().Add(bomb, Most), InventoryFlowResultCode::InventoryFull);
    EXPECT_EQ(Inventory().Consume(bomb, 6), InventoryConsumeResultCode::NotEnoughItem);
    EXPECT_EQ(Inventory().Consume(bomb, 3), InventoryConsumeResultCode::Success);
    EXPECT_EQ(Inventory().Add(bomb, 1), InventoryFlowResultCode::Success);
    EXPECT_EQ(Inventory().Add(bomb, 1), InventoryFlowResultCode::InventoryFull);

    const auto& cell = *Scenes::FindComponent<InventoryItemView>();
    cell.UpdateView(bomb, Inventory().GetItemAmount(bomb));
    EXPECT_EQ(cell.amountText->GetText(), "3");
    // The colour is the cell's maxCountColor, since 3 of 3 are held.
    EXPECT_EQ(cell.amountText->color, Color::Black());

    Inventory().Consume(bomb, 3);
    EXPECT_FALSE(Inventory().HasItem(bomb));
    // An item spent to the last leaves no entry behind, not even one of 0.
    EXPECT_EQ(Saved<ItemSaveData>().inventoryItems.Count(), 0);
}

TEST_F(ItemTest, ACounterTakesASecondFromItsLastSettledAmount) {
    Currencies().Add(wood, 100);
    StepSeconds(0.5);
    EXPECT_NEAR(Shown(), 50, 1);
    // The target is now 200 while the last settled amount is still 0, so the counter moves at 200
    // a second: from 50 to 150 in half a second, and to 200 after another quarter.
    Currencies().Add(wood, 100);
    StepSeconds(0.5);
    EXPECT_NEAR(Shown(), 150, 1);
    StepSeconds(0.3);
    EXPECT_EQ(Shown(), 200);
}

TEST_F(ItemTest, ACounterWhoseTargetTurnsBackStillArrives) {
    // The counter stands near 500 when its target falls back to 0 or 1, next to the settled amount
    // of 0. A speed taken from that distance alone would be 0 or 1 a second and would not bring it
    // back in time.
    for (const int left : {0, 1}) {
        Currencies().Add(wood, 1000);
        StepSeconds(0.5);
        Currencies().Consume(wood, 1000 - left);
        StepSeconds(1.1);
        EXPECT_EQ(Shown(), left);
    }
}

TEST_F(ItemTest, PendingCurrencyCountsOnlyOnArrival) {
    Currencies().Add(wood, 2);
    PendingCurrency flight = Currencies().AddPending(wood, 10);
    StepSeconds(1.1);
    EXPECT_EQ(Shown(), 2);
    EXPECT_FALSE(Saved<ItemSaveData>().CanConsumeCurrency(wood, 3));
    EXPECT_TRUE(Currencies().Consume(wood, 2));

    // Moved into a temporary that dies with this statement. The total of 10 shows that the gain is
    // counted once, not again for the temporary's end or the emptied original.
    PendingCurrency(std::move(flight)).Arrive();
    StepSeconds(1.1);
    EXPECT_EQ(Currencies().GetCurrent(wood), 10);
    EXPECT_EQ(Shown(), 10);
}

TEST_F(ItemTest, PendingCurrencySurvivesTheEndOfItsSceneAndOfTheRun) {
    {
        // Arrive is not called. The gain is held through the scene change and dropped at the end
        // of the block, and the 10 must still be credited.
        const PendingCurrency flight = Currencies().AddPending(wood, 10);
        Entry().presenterController->ChangeScene({"Empty"});
        Step(3);
    }
    Step();
    EXPECT_EQ(Currencies().GetCurrent(wood), 10);

    const PendingCurrency flight = Currencies().AddPending(wood, 5);
    // The second gain is still pending when the app restarts, so the 15 must come from what was
    // saved.
    Relaunch();
    EXPECT_EQ(Currencies().GetCurrent(wood), 15);
}

TEST_F(ItemTest, AfterAResetNewPresentersSeeTokensAndTheInventoryAlone) {
    ItemSaveData& old = Saved<ItemSaveData>();
    old.currencies.elementList = {{"wood", 5}, {"token", 2}};
    old.inventoryItems.elementList = {{"axe", 1}, {"bomb", 2}};
    Save().ResetSaveData<ItemSaveData>(true);
    // Makes new presenters on the reset data; the accessors below reach these.
    Harness::Run(Entry().presenterController->ReinitializeUtility(&Utility<OutGameUtility>()));

    EXPECT_EQ(Currencies().GetCurrent(wood), 0);
    EXPECT_EQ(Saved<ItemSaveData>().currencies["token"], 2);
    EXPECT_THAT(Saved<ItemSaveData>().inventoryItems.elementList,
                ElementsAre(FieldsAre("axe", 1), FieldsAre("bomb", 2)));
}

TEST_F(ItemTest, ItemsAreTheSameByIdAndEqualByClassToo) {
    bomb.id = wood.id;
    EXPECT_TRUE(wood == bomb);
    EXPECT_FALSE(wood.Equals(bomb));
    EXPECT_TRUE(wood.Equals(CurrencyModel(wood)));
}

TEST(ShortAmounts, RoundToOneDecimalWithTiesToEven) {
    // Ties go to the even digit: 1.05 becomes 1.0 and 1.15 becomes 1.2. The unit is chosen before
    // rounding, so 999999 stays in thousands as 1000.0K, and negative amounts are not shortened.
    const std::vector<std::pair<int, std::string>> cases{
        {-5000, "-5000"}, {999, "999"},        {1000, "1.0K"},    {1050, "1.0K"},
        {1150, "1.2K"},   {999999, "1000.0K"}, {1000000, "1.0M"}, {Most, "2147.5M"},
    };
    for (const auto& [amount, text] : cases) EXPECT_EQ(TranslateShortAmount(amount), text);
    EXPECT_EQ(TranslateShortAmount(12.3456f), "12.35");
    // At two decimals this is 1000.00, which is then shown in thousands.
    EXPECT_EQ(TranslateShortAmount(999.999f), "1.0K");
    // Both read 1.2K, and equal texts count as enough although 1160 is less than 1240. 1140 reads
    // 1.1K and falls short.
    EXPECT_TRUE(IsViewedMoneyGreaterThanViewedRequire(1160, 1240));
    EXPECT_FALSE(IsViewedMoneyGreaterThanViewedRequire(1140, 1240));
}

} // namespace
} // namespace Venmora
