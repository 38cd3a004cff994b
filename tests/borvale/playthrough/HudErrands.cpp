/*
 * Uses the buttons of the HUD between quests: trying out the zoom and settings, upgrading a full
 * collection item, buying an explosive. TendHud offers these in turn and stops at the first that
 * did something, so one call does one errand. Each errand first checks that its opening button can
 * be tapped; after that Press treats a failed tap as an error, since the panels should then follow
 * a known order.
 */
#include "borvale/collection/CollectionCanvas.h"
#include "borvale/collection/CollectionDetailPanel.h"
#include "borvale/collection/CollectionItem.h"
#include "borvale/collection/CollectionItemButton.h"
#include "borvale/collection/CollectionPanel.h"
#include "borvale/data/assets/BV_ResourceData.h"
#include "borvale/data/assets/Items.h"
#include "borvale/explosives/ExplosiveButton.h"
#include "borvale/explosives/ExplosiveCanvas.h"
#include "borvale/hud/SettingsCanvas.h"
#include "borvale/hud/ZoomInOutCanvas.h"
#include "borvale/playthrough/Errands.h"
#include "borvale/whistle/ComeHereCanvas.h"
#include "venmora/ecs/system/Canvases.h"

namespace Borvale::Playthrough {
namespace {

// A quest that has just ended, or is about to begin, may take the controls away in the middle of a panel.
constexpr double CalmSeconds = 10;

} // namespace

bool Errands::TendHud() {
    const auto& quests = sitting.journal.quests;
    // Nothing is tended before the first quest has ended. With a quest ended at second 100, the
    // HUD is left alone until second 110.
    if (quests.empty() || sitting.Seconds() - quests.back().end < CalmSeconds) return false;
    return TryButtons() || UpgradeCollection() || BuyExplosive();
}

void Errands::Press(const Ref<Button>& button, const std::string& thenShown) {
    if (!hands.Tap(*button)) Fail("\"{}\" cannot be tapped", button->gameObject->name);
    sitting.Behold(thenShown);
}

// Once, out of curiosity.
bool Errands::TryButtons() {
    const Canvases& hud = *GameTest::Main().canvases;
    // The whistle stands last because it is a real tap, made only when the zoom has not been tried
    // and its button is free. The zoom note is what keeps all this from happening again.
    if (sitting.journal.deeds.contains("zoom") || !Hands::CanTap(*hud.zoomInOutCanvas->zoomInOutButton) || !Whistle())
        return false;
    Press(hud.zoomInOutCanvas->zoomInOutButton, "zoomed");
    Press(hud.zoomInOutCanvas->zoomInOutButton, "unzoomed");
    sitting.journal.Note("zoom");
    Press(hud.settingsCanvas->openButton, "settings");
    Press(hud.settingsCanvas->closeButton, "settings");
    return true;
}

// An ordinary tap that may fail, unlike Press, because Pay also tries it as a last resort.
bool Errands::Whistle() {
    if (!hands.Tap(*GameTest::Main().canvases->comeHereCanvas->comeHereButton)) return false;
    sitting.journal.Note("whistle");
    return true;
}

bool Errands::UpgradeCollection() {
    const GameMain& game = GameTest::Main();
    const CollectionCanvas& canvas = *game.canvases->collectionCanvas;
    for (const auto& owned : GameTest::Record().collectionSaveData->items) {
        const auto& items = game.collectionDatabase->items;
        const auto item = std::ranges::find(items, owned.saveKey, [](const auto& each) { return each->saveKey; });
        // An item is ready once its count reaches maxCount: with a maximum of 5, one held 4 times
        // is passed over. The first ready item ends the loop, so others wait for later calls.
        if (owned.currentCount < (*item)->maxCount || !Hands::CanTap(*canvas.collectionButton)) continue;
        Press(canvas.collectionButton, "collection");
        // A second look at the same panel, under another name, before its state is examined.
        sitting.Behold("collection-dealt");
        // The list stays shut while the game has taken the controls away, as it may just after a start.
        if (!canvas.collectionPanel->gameObject->IsActiveSelf()) return true;
        Press(canvas.collectionPanel->GetCollectionItemButton(owned.saveKey)->button, "collection-item");
        Press(canvas.collectionDetailPanel->upgradeButton, "collection-upgraded");
        sitting.journal.Note("upgrade a keepsake");
        Press(canvas.collectionPanel->okButton, "collection");
        return true;
    }
    return false;
}

// Tokens buy nothing else.
bool Errands::BuyExplosive() {
    const GameMain& game = GameTest::Main();
    const ExplosiveCanvas& canvas = *game.canvases->explosiveCanvas;
    const AddExplosivePanel& shop = *canvas.addExplosivePanel;
    const Ref<Button> button = canvas.explosiveButton->gameObject->RequireComponent<Button>();
    // Bought only when none is held. The add button is asked before the shop is opened, so the
    // panel does not come up for a purchase that cannot be made.
    if (GameTest::Amount(game.bvResourceData->explosiveItemModel->id) > 0 || !Hands::CanTap(*button) ||
        !shop.addButton->IsInteractable())
        return false;
    Press(button, "explosive-shop");
    Press(shop.addButton, "explosive-bought");
    sitting.journal.Note("buy an explosive");
    // The panel may have closed by itself after the purchase, and pressing its close button would
    // then throw.
    if (shop.isShowing) Press(shop.closeButton, "explosive-shop");
    return true;
}

} // namespace Borvale::Playthrough
