/*
 * Follows a gain from the hub's event to the HUD, where icons fly from a screen point to the
 * currency's row and the amount rises as they land. The tests stop the clock shortly before and
 * after landing to see what counts when, and also kill or reload the game in mid-flight. The
 * helpers look the canvas up through GameTest::Main at every call, so they find the new one after
 * a reload. The bomb row is checked in the same way, through its icons.
 */
#include "borvale/data/components/FieldItemComponent.h"
#include "borvale/hud/CurrenciesCanvas.h"
#include "borvale/support/GameTest.h"
#include "engine/scene/Assets.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "venmora/ecs/system/Canvases.h"
#include "venmora/outgame/item/CurrencyModel.h"
#include "venmora/outgame/item/CurrencyView.h"
#include "venmora/outgame/item/InventoryItemModel.h"

namespace Borvale {
namespace {

using testing::ElementsAre;

constexpr Vector2 Source{200, 300};
// The time by which icons have landed. Tests look at 1.4 seconds, when they are still in the air,
// and again at 1.6.
constexpr double FlightSeconds = 1.6;

Asset<CurrencyModel> Wood() {
    return Assets::Load<CurrencyModel>("data/items/Currencies#wood");
}

CurrenciesCanvas& Hud() {
    return *GameTest::Main().canvases->currenciesCanvas;
}

CurrencyView& WoodRow() {
    return *Hud().currencyUIs.at(1);
}

// Icons that have landed stay among the children as inactive objects, so only the active ones are
// in flight.
std::vector<Transform*> FlyingIcons() {
    std::vector<Transform*> icons;
    for (const auto& icon : Hud().currencyGetEffectRoot->gameObject->Children())
        if (icon->IsActiveSelf()) icons.push_back(icon->transform);
    return icons;
}

TEST(CurrencyView, AGainFliesAsIconsAndCountsOnlyOnArrival) {
    struct Case {
        int amount;
        size_t icons;
        float scale;
    };
    GameTest game;
    size_t announcements = 0;
    game.Hub().onChangedCurrencyAmount.Subscribe([&](const Asset<CurrencyModel>&) { ++announcements; });

    // Nine units fly as nine icons, whereas 10 and 1000 fly as a single larger one. Zero and
    // negative amounts launch nothing and leave the amount as it was.
    for (const auto [amount, icons, scale] : {Case{9, 9, 1}, {10, 1, 1.1f}, {1000, 1, 4}, {0, 0, 0}, {-3, 0, 0}}) {
        SCOPED_TRACE(amount);
        const int before = game.Hub().GetCurrentCurrencyAmount(Wood());
        announcements = 0;
        game.Hub().onGetCurrencyEffectable(Source, Wood(), amount);
        game.StepSeconds(1.4);
        EXPECT_EQ(FlyingIcons().size(), icons);
        for (const Transform* icon : FlyingIcons()) EXPECT_FLOAT_EQ(icon->LocalScale().x, scale);
        // Asks for one more than was held before the gain, which must fail as long as the gain is
        // still in the air.
        EXPECT_FALSE(game.Hub().onConsumeCurrency(Wood(), before + 1));

        game.StepSeconds(0.2);
        EXPECT_EQ(game.Hub().GetCurrentCurrencyAmount(Wood()), before + std::max(amount, 0));
        // One announcement for each icon that lands, so nine for the first case and none for the
        // last two.
        EXPECT_EQ(announcements, icons);
    }
    // Eleven icons were launched in all, but the second and third case reused objects from the
    // first, which needed nine.
    EXPECT_EQ(Hud().currencyGetEffectRoot->gameObject->Children().size(), 9);
}

TEST(CurrencyView, ARowAppearsWhereItsFirstIconLandsAndStaysAtZero) {
    GameTest game({.currencies = {{"token", 2}}});
    EXPECT_FALSE(WoodRow().IsRunning());
    EXPECT_TRUE(Hud().currencyUIs.back()->IsRunning());

    game.Hub().onGetCurrencyEffectable(Source, Wood(), 12);
    game.Step();
    const Transform& icon = *FlyingIcons().at(0);
    game.StepSeconds(FlightSeconds + 1);
    // The row was not showing when the icon took off, so the icon had to aim at the place that the
    // row would take. Its object is still there to be measured after landing.
    EXPECT_THAT(icon.Position(), IsNear(WoodRow().icon->transform->Position(), 0.5f));
    EXPECT_EQ(WoodRow().amountText->GetText(), "12");

    EXPECT_TRUE(game.Hub().onConsumeCurrency(Wood(), 12));
    game.StepSeconds(1);
    EXPECT_TRUE(WoodRow().IsRunning());
    EXPECT_EQ(WoodRow().amountText->GetText(), "0");
}

TEST(CurrencyView, WhatIsInFlightSurvivesAKillAndAReload) {
    GameTest game;
    game.Hub().onGetCurrencyEffectable(Source, Wood(), 3);
    game.Hub().onForceSave();
    // Five frames are far less than a flight, so the 3 found after the restart come from the save
    // and not from a landing.
    game.Step(5);
    game.Kill();
    game.Start();
    game.WaitUntilLoaded();
    EXPECT_EQ(game.Hub().GetCurrentCurrencyAmount(Wood()), 3);

    game.Hub().onGetCurrencyEffectable(Source, Wood(), 20);
    const Ref<GameMain> first = game.Main();
    first->Reload();
    // The limit is shorter than a flight, so the old scene goes while the 20 are still in the air;
    // with the 3 from before that makes 23.
    ASSERT_TRUE(game.StepUntil([&] { return !first; }, 1.4));
    game.WaitUntilLoaded();
    EXPECT_EQ(game.Hub().GetCurrentCurrencyAmount(Wood()), 23);
    EXPECT_EQ(WoodRow().amountText->GetText(), "23");
}

TEST(CurrencyView, TheBombRowShowsWhatIsHeldFromTheStart) {
    GameTest game({.items = {"bigbomb", "bigbomb"}});
    const auto shown = [] {
        std::vector<bool> icons;
        for (const auto& icon : Hud().bombImageBase->transform->Parent()->gameObject->Children())
            icons.push_back(icon->IsActiveSelf());
        return icons;
    };
    EXPECT_THAT(shown(), ElementsAre(true, true));

    const auto bomb = Assets::Load<InventoryItemModel>("data/items/Items#bigBomb");
    ASSERT_TRUE(game.Hub().onConsumeInventoryItem(bomb, 2));
    game.Hub().cbUsedBigBomb();
    EXPECT_THAT(shown(), ElementsAre(false, false));

    FieldItemComponent found;
    found.owner = &game.Player();
    found.getItemData = bomb.As<IFieldItemMasterData>();
    game.Hub().onGetInventoryItem(bomb, 1);
    game.Hub().onGetFieldItem(found);
    // The bomb is in the inventory already, but its icon lights up only when the flight ends, 1.6
    // seconds after the find.
    game.StepSeconds(1);
    EXPECT_THAT(shown(), ElementsAre(false, false));
    game.StepSeconds(FlightSeconds - 1);
    EXPECT_THAT(shown(), ElementsAre(true, false));
}

} // namespace
} // namespace Borvale
