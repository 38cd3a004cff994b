/*
 * Carries out what the player came to a place for: paying at a site, buying an upgrade, dealing
 * with a converter, claiming a present. Walking there is done beforehand; these methods wait for
 * the game to react to the player's presence, then tap through Hands. Where a pad does not answer,
 * the player steps off it, so that a later visit can set it off again. Results go to the journal
 * and to Behold.
 */
#include "borvale/playthrough/Errands.h"

#include "borvale/converter/ResourceAutoGeneratingPanel.h"
#include "borvale/converter/ResourceConverterCanvas.h"
#include "borvale/data/assets/Items.h"
#include "borvale/random_items/ClaimViews.h"
#include "borvale/random_items/RandomItemCanvas.h"
#include "borvale/upgrades/ToolUpgradeButton.h"
#include "borvale/upgrades/ToolUpgradeCanvas.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Slider.h"
#include "venmora/ecs/system/Canvases.h"
#include "venmora/outgame/item/CurrencyModel.h"

namespace Borvale::Playthrough {
namespace {

constexpr double AnswerSeconds = 0.5; // in which a pad shows that it has noticed the player
constexpr double PayingSeconds = 4;
constexpr double ReadingSeconds = 1.5;
constexpr double LongestWarming = 15;

const Canvases& Hud() {
    return *GameTest::Main().canvases;
}

} // namespace

Spot Errands::WorkshopPad() {
    return Spot(Look::Workshop().owner->Get<CanvasOpenFieldComponent>().trigger->Shape());
}

void Errands::Pay(const Site& site) {
    // A copy, because site is live and its level rises while the player waits.
    const int level = site.level;
    if (!sitting.WaitUntil([&] { return site.takeCounter > 0; }, AnswerSeconds))
        return walker.StepOff(Spot(site.trigger->Shape()));
    sitting.Behold("price-" + site.id);
    // When the level does not rise in time and the player still has the controls, the whistle is
    // blown instead.
    if (!sitting.WaitUntil([&] { return site.level > level; }, PayingSeconds) && Look::IsInControl()) Whistle();
}

void Errands::Buy(const Upgrade& upgrade) {
    const ToolUpgradeCanvas& sheet = *Hud().toolUpgradeCanvas;
    if (!AwaitSheet([&] { return sheet.isShow(); }, WorkshopPad(), fmt::format("upgrades-{}", Look::QuestsPassed())))
        return;
    // The cards are matched by the identity of the upgrade; without a match nothing is tapped.
    for (const auto& [card, offered] : sheet.buttonDatas)
        if (offered.Get() == &upgrade) hands.Tap(*card->button);
}

bool Errands::Deal(const ResourceConverterComponent& converter, const Dealings& dealings) {
    const ResourceConverterCanvas& sheet = *Hud().resourceConverterCanvas;
    if (!AwaitSheet([&] { return sheet.isShow(); }, Spot(converter.trigger->Shape()), converter.id)) return false;

    int toStaff = dealings.postsToStaff;
    for (size_t i = 0; i < converter.autoGeneratingDatas.size(); ++i) {
        // Read before the tap, which may itself change the assignment, so that the note and the
        // frame tell what the tap was for.
        const bool isStaffed = converter.autoGeneratingDatas[i].saveData->assigned;
        // Only vacant posts use up the count. With one post to staff and posts staffed, vacant,
        // vacant, the first is collected from, the second staffed and the third passed over.
        if (!isStaffed && toStaff-- <= 0) continue;
        if (!hands.Tap(*sheet.autoGeneratingPanels.at(i)->button)) continue;
        sitting.journal.Note(isStaffed ? "collect from a generator" : fmt::format("staff {} {}", converter.id, i));
        sitting.Behold(converter.id + (isStaffed ? "-collected" : "-staffed"));
    }
    if (dealings.shareToConvert <= 0) return true;
    // The slider goes first, since the button converts the amount that it shows.
    hands.Slide(*sheet.convertAmountSlider, dealings.shareToConvert);
    if (hands.Tap(*sheet.convertButton)) sitting.journal.Note("convert at " + converter.id);
    sitting.Behold(converter.id + "-converted");
    return true;
}

void Errands::ClaimPresent(const Spot& present) {
    // A reference to the canvas's own field, so the wait below sees a view that appears later.
    const Ref<ARandomItemClaimView>& view = Hud().randomItemCanvas->currentShownClaimView;
    if (!AwaitSheet([&] { return view.Get() != nullptr; }, present, "present")) return;
    if (view && hands.Tap(*view->claimButton)) sitting.journal.Note("claim a present");
    sitting.Behold("present-claimed");
}

void Errands::WarmUp() {
    sitting.WaitUntil([] { return Look::Warmth() >= 1; }, LongestWarming);
}

void Errands::Idle() {
    hands.Lift();
    sitting.Wait(AnswerSeconds);
}

void Errands::Dismiss(const Button& button) {
    // The button may be gone once the reading time is over, so it is looked at through a Ref
    // before the tap.
    const Ref<const Button> watched(button);
    sitting.Wait(ReadingSeconds);
    if (watched && hands.Tap(button)) sitting.Wait(AnswerSeconds);
}

bool Errands::AwaitSheet(const std::function<bool()>& isShown, const Spot& pad, const std::string& name) {
    if (sitting.WaitUntil(isShown, AnswerSeconds)) sitting.Behold(name);
    // Asked again after the wait, since a sheet is of no use once the controls have been taken
    // away.
    if (Look::IsInControl() && isShown()) return true;
    walker.StepOff(pad);
    return false;
}

} // namespace Borvale::Playthrough
