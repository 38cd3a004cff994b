#include "borvale/quests/BN_TQR_ShowBuildReqCurrencyList.h"

#include "borvale/data/assets/TakeRequirementDefinition.h"
#include "borvale/data/components/BuildingComponent.h"
#include "borvale/data/components/CurrencyTakePointComponent.h"
#include "borvale/quests/ConstructRemainCurrencyPanel.h"
#include "borvale/quests/QuestCanvas.h"
#include "borvale/quests/QuestStage.h"
#include "venmora/outgame/item/CurrencyModel.h"

namespace Borvale {
namespace {

// What is left to pay of each currency of the point's level, from the last to the first.
std::vector<CurrencyRequirement> RemainingAt(const CurrencyTakePointComponent& point) {
    std::vector<CurrencyRequirement> remaining;
    if (const CurrencyTakeData* price = point.reqDefinition->GetData(point.level))
        price->Requirements().ForEach([&](const auto& required) {
            CurrencyRequirement& rest = remaining.emplace_back(required.key, required.value);
            for (const CurrencyRequirement& paid : point.currencieTakes)
                if (IsSameItem(paid.type, rest.type)) rest.amount -= paid.amount;
        });
    return remaining;
}

void Refresh(const AGameSystem& system, const CurrencyTakePointComponent& point) {
    const ConstructRemainCurrencyPanel& list = *QuestStage::Panel(system).constructRemainCurrencyPanel;
    for (const auto& [currency, amount] : RemainingAt(point)) {
        list.UpdateText(currency, amount, system.gameEvent->GetCurrentCurrencyAmount(currency) >= amount);
        if (amount <= 0) list.HideRow(currency);
    }
}

} // namespace

void BN_TQR_ShowBuildReqCurrencyList::OnTutorialQuestStarted(TutorialQuestDefinition&, AGameSystem& calledSystem,
                                                             bool isPrepare) {
    if (isPrepare) return;
    const std::vector<BuildingComponent*> buildings = QuestStage::BuildingsAt(calledSystem, targetPosition);
    if (buildings.empty()) return;

    const auto& point = buildings.front()->owner->Get<CurrencyTakePointComponent>();
    for (const auto& [currency, amount] : RemainingAt(point))
        QuestStage::Panel(calledSystem).constructRemainCurrencyPanel->ShowRow(currency, amount);
    Refresh(calledSystem, point);

    // Only these handlers know the point and the system, and they end with the scene's hub.
    const auto refresh = [&calledSystem, &point](const auto&) { Refresh(calledSystem, point); };
    calledSystem.gameEvent->cbTake.Subscribe(this, refresh);
    calledSystem.gameEvent->onChangedCurrencyAmount.Subscribe(this, refresh);
}

void BN_TQR_ShowBuildReqCurrencyList::OnTutorialQuestEnded(TutorialQuestDefinition&, AGameSystem& calledSystem, bool) {
    calledSystem.gameEvent->cbTake.Unsubscribe(this);
    calledSystem.gameEvent->onChangedCurrencyAmount.Unsubscribe(this);
}

} // namespace Borvale
