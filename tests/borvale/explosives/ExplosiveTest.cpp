/*
 * Explosives are tested from the button on the screen to the blocks that break and the wood that
 * is paid. A tap places an explosive, which lists the blocks in reach, counts down and then breaks
 * those still in place. The tests listen on the hub for broken blocks, payments and spawned
 * entities, and compare these with what the player owns. The last test covers the shop that the
 * button opens when the count is zero.
 */
#include "borvale/data/components/ExplosiveComponent.h"
#include "borvale/explosives/ExplosiveButton.h"
#include "borvale/explosives/ExplosiveCanvas.h"
#include "borvale/support/GameTest.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "venmora/ecs/system/Canvases.h"
#include "venmora/ecs/system/MasterSystem.h"
#include "venmora/ingame/harvest/HarvestableComponent.h"
#include "venmora/outgame/item/CurrencyModel.h"
#include "venmora/outgame/item/InventoryItemModel.h"

namespace Borvale {
namespace {

// Seconds that cover the countdown, the blast and the pay. Waiting for this long, and not just for
// the first break, also shows a block that breaks twice or a payment that comes late.
constexpr double FuseAndPayOut = 5;

// Two trees, each in its snow, stand beside the player, and a third is out of reach.
GameTest::Setup Grove(std::vector<std::string> items) {
    return {.blocks = {"~~~~~~~~~", "~.......~", "~T.T...T~", "~.......~", "~~~~~~~~~"},
            .props = {"", "", "  P"},
            .items = std::move(items)};
}

ExplosiveCanvas& Hud() {
    return *GameTest::Main().canvases->explosiveCanvas;
}

const GameObject& PlaceButton() {
    return *Hud().explosiveButton->gameObject;
}

// Notes the blocks that break, in order.
struct Breaks : Tracked {
    // The hub belongs to the running game, so a Breaks is made after the GameTest. The lambda
    // keeps this, which means that the object must stay where it was made.
    Breaks() {
        GameTest::Hub().cbCompletedHarvest.Subscribe(this, [this](HarvestableComponent& block, const auto&) {
            places.push_back(block.owner->transform->Position());
        });
    }

    // Places are kept and not entities, because the entity of a broken block can be used again
    // elsewhere. Snow and the tree under it share a place, so a felled tree with its snow gives
    // two equal entries.
    std::vector<Vector3> places;
};

TEST(ExplosiveTest, TheButtonComesWithTheFirstExplosiveAndStays) {
    GameTest game(Grove({}));
    EXPECT_FALSE(PlaceButton().IsActiveSelf());

    game.Hub().onGetInventoryItem(Assets::Load<InventoryItemModel>("data/items/Items#tnt"), 1);
    game.StepSeconds(0.5);
    EXPECT_EQ(Hud().explosiveButton->countText->GetText(), "1");
    game.Tap(PlaceButton());
    game.Restart();

    // The tap used up the only explosive before the restart. The button is still there, because
    // the save remembers that it has been shown, whatever the count.
    EXPECT_TRUE(PlaceButton().IsActiveInHierarchy());
    EXPECT_EQ(Hud().explosiveButton->buttonMode, ExplosiveButton::ButtonMode::Zero);
}

TEST(ExplosiveTest, TwoBlastsBreakAndPayEachBlockOnceAndLeaveNothingBehind) {
    GameTest game(Grove({"tnt", "tnt"}));
    const Breaks breaks;
    const Vector3 start = game.Player().transform->Position();
    int woodPaid = 0;
    // The payments are summed up as they are announced and compared below with what the player
    // owns, so pay that is lost or booked twice would show.
    game.Hub().onGetCurrencyEffectable.Subscribe(&breaks,
                                                 [&](Vector2, const Asset<CurrencyModel>& currency, int amount) {
                                                     if (currency->id == "wood") woodPaid += amount;
                                                 });

    game.StepSeconds(0.5);
    // Both explosives lie at the same spot and reach the same two trees. Only one of them may
    // break and pay each block.
    game.Tap(PlaceButton());
    game.Tap(PlaceButton());
    game.StepSeconds(1);
    EXPECT_THAT(breaks.places, testing::IsEmpty());
    const auto isEffect = [](const GameObject& object) { return object.name == "Explosion"; };
    ASSERT_TRUE(game.StepUntil([&] { return Scenes::FindObject(isEffect) != nullptr; }));
    // The Ref turns false once its object is gone, which is how the end of the effect is checked
    // below.
    const Ref<GameObject> effect = Scenes::FindObject(isEffect);
    game.StepSeconds(FuseAndPayOut);

    // Each near tree counts twice, once for its snow and once for itself. The tree in cell 7 is
    // missing from the list.
    EXPECT_THAT(breaks.places, testing::UnorderedElementsAre(IsNear(game.Cell(2, 1)), IsNear(game.Cell(2, 1)),
                                                             IsNear(game.Cell(2, 3)), IsNear(game.Cell(2, 3))));
    EXPECT_GT(woodPaid, 0);
    EXPECT_EQ(game.Amount("wood"), woodPaid);
    EXPECT_EQ(game.Amount("tnt"), 0);
    EXPECT_FALSE(effect);
    EXPECT_THAT(game.Player().transform->Position(), IsNear(start, 0.05f));
}

TEST(ExplosiveTest, ABlockThatIsReusedElsewhereDuringTheCountdownIsSpared) {
    GameTest game(Grove({"tnt"}));
    const ExplosiveComponent* explosive = nullptr;
    const Breaks breaks;
    // Other entities give null here and the search goes on, until the first one with the component
    // is kept.
    game.Hub().onSpawnedEntity.Subscribe(&breaks, [&](Entity& entity) {
        if (!explosive) explosive = entity.GetComponent<ExplosiveComponent>();
    });
    game.StepSeconds(0.5);
    game.Tap(PlaceButton());
    game.StepSeconds(0.5);
    // Two trees and the snow on each make four. The list is filled when the explosive is placed,
    // well before the blast.
    ASSERT_THAT(explosive->entitiesToAttack, testing::SizeIs(4));

    Entity& block = *explosive->entitiesToAttack.back();
    // These steps do what the pool does with a block: it leaves the game, then the same entity
    // comes back in another cell. The explosive still has it in its list but must not break it
    // there, so three blocks break and not four.
    game.Hub().onRemovedEntity(block);
    block.gameObject->SetActive(true);
    block.transform->SetPosition(game.Cell(1, 6));
    game.Hub().onSpawnedEntity(block);
    game.StepSeconds(FuseAndPayOut);

    EXPECT_TRUE(block.isAlive);
    EXPECT_THAT(breaks.places, testing::SizeIs(3));
}

TEST(ExplosiveTest, WithNoneLeftTheButtonOpensAShopThatSellsForTokens) {
    GameTest::Setup setup = Grove({});
    // An explosive costs 5 tokens, so 9 leave 4 and the button to buy goes dead. One more token
    // makes 5 and brings it back.
    setup.currencies = {{"token", 9}};
    setup.prepare = [](BorvaleSaveData& record) { record.explosiveSaveData->isShowButton = true; };
    GameTest game(setup);
    const AddExplosivePanel& shop = *Hud().addExplosivePanel;
    const Vector3 start = game.Player().transform->Position();
    game.StepSeconds(0.5);
    game.Tap(PlaceButton());
    game.StepSeconds(0.5);

    game.Tap(*shop.rewardButton->gameObject);
    EXPECT_EQ(game.Amount("tnt"), 0);
    game.Tap(*shop.addButton->gameObject);
    EXPECT_EQ(game.Amount("tnt"), 1);
    EXPECT_EQ(game.Amount("token"), 4);
    EXPECT_FALSE(shop.addButton->IsInteractable());
    // Nothing can be placed while the shop is open. Once it has closed, the tap further down uses
    // up the explosive that was bought.
    EXPECT_FALSE(PlaceButton().RequireComponent<Button>().IsInteractable());
    game.Hub().onGetCurrency(Assets::Load<CurrencyModel>("data/items/Currencies#token"), 1);
    EXPECT_TRUE(shop.addButton->IsInteractable());

    game.Tap(*shop.closeButton->gameObject);
    shop.rewardButton->onClick(); // by a second finger, which must not keep the panel from closing
    game.StepSeconds(0.5);
    EXPECT_FALSE(shop.gameObject->IsActiveSelf());
    game.Tap(PlaceButton());
    EXPECT_EQ(game.Amount("tnt"), 0);
    // Taps on the buttons must not steer the player.
    EXPECT_THAT(game.Player().transform->Position(), IsNear(start, 0.01f));
}

} // namespace
} // namespace Borvale
