/*
 * Fills the currency panel from the take point of the first building on the target cell when the
 * quest goes live, and then keeps it current through two hub events until the quest ends. Each
 * event reads all remaining costs anew, so no amounts are stored here.
 */
#include "borvale/quests/BN_TQR_ShowBuildReqCurrencyList.h"

#include "borvale/data/PriceOf.h"
#include "borvale/data/components/BuildingComponent.h"
#include "borvale/quests/ConstructRemainCurrencyPanel.h"
#include "borvale/quests/QuestCanvas.h"
#include "borvale/quests/QuestStage.h"
#include "venmora/outgame/item/CurrencyModel.h"

namespace Borvale {
namespace {

void Refresh(const AGameSystem& system, const CurrencyTakePointComponent& point) {
    const ConstructRemainCurrencyPanel& list = *QuestStage::Panel(system).constructRemainCurrencyPanel;
    RemainsOf(point).ForEach([&](const auto& remain) {
        // With 30 still due and 20 in hand the row turns red, and with 30 in hand it is white. At
        // 0 due it is updated once more and then hidden.
        list.UpdateText(remain.key, remain.value,
                        system.gameEvent->GetCurrentCurrencyAmount(remain.key) >= remain.value);
        if (remain.value <= 0) list.HideRow(remain.key);
    });
}

} // namespace

void BN_TQR_ShowBuildReqCurrencyList::OnTutorialQuestStarted(TutorialQuestDefinition&, AGameSystem& calledSystem,
                                                             bool isPrepare) {
    if (isPrepare) return;
    const std::vector<BuildingComponent*> buildings = QuestStage::BuildingsAt(calledSystem, targetPosition);
    if (buildings.empty()) return;

    const auto& point = buildings.front()->owner->Get<CurrencyTakePointComponent>();
    ConstructRemainCurrencyPanel& list = *QuestStage::Panel(calledSystem).constructRemainCurrencyPanel;
    // The rows have to exist before Refresh, which skips currencies without one. ShowRow sets only
    // the number, so Refresh adds the colour and hides whatever is already paid.
    RemainsOf(point).ForEach([&](const auto& remain) { list.ShowRow(remain.key, remain.value); });
    Refresh(calledSystem, point);

    // Only these handlers know the point and the system, and they end with the scene's hub.
    const auto refresh = [&calledSystem, &point](const auto&) { Refresh(calledSystem, point); };
    calledSystem.gameEvent->cbTake.Subscribe(this, refresh);
    // A change in what the player holds can flip a row's colour even when the cost stays the same.
    calledSystem.gameEvent->onChangedCurrencyAmount.Subscribe(this, refresh);
}

void BN_TQR_ShowBuildReqCurrencyList::OnTutorialQuestEnded(TutorialQuestDefinition&, AGameSystem& calledSystem, bool) {
    calledSystem.gameEvent->cbTake.Unsubscribe(this);
    calledSystem.gameEvent->onChangedCurrencyAmount.Unsubscribe(this);
}

} // namespace Borvale
