/*
 * Carries out the debug commands on the running game. Some raise or listen to events on gameEvent,
 * others write a value or switch an object directly. Each Run starts from the GameMain that
 * GameCommand hands over and reaches the game's systems from there.
 */
#include "borvale/debug/DebugCommands.h"

#include "borvale/data/components/ExplosiveComponent.h"
#include "borvale/upgrades/InventoryViewCanvas.h"
#include "venmora/core/records/PlayTimeRecord.h"
#include "venmora/ecs/hub/GameEvent.h"
#include "venmora/ecs/resources/ResourcesData.h"
#include "venmora/ecs/system/Canvases.h"
#include "venmora/ecs/system/MasterSystem.h"
#include "venmora/outgame/OutGameUtility.h"
#include "venmora/outgame/item/CurrencyPresenter.h"
#include "venmora/outgame/item/InventoryView.h"
#include "venmora/outgame/item/ItemPresenter.h"

#include <limits>

namespace Borvale {

void DebugPoweredTNT::Run(GameMain& game) {
    auto& onSpawnedEntity = game.GetMasterSystemDebugCommand(*this).gameEvent->onSpawnedEntity;
    // Dropping the earlier handler first leaves one at a time, so repeated presses do not pile up
    // handlers that overrule each other.
    onSpawnedEntity.Unsubscribe(this);
    // isPowered is fixed at the press, before check flips below. With true an explosive gets a
    // delay of 0.1 and a radius of 30, with false 3 and 15.
    onSpawnedEntity.Subscribe(this, [this, isPowered = check](Entity& entity) {
        auto* explosive = entity.GetComponent<ExplosiveComponent>();
        if (!explosive) return;
        explosive->delayToExplode = isPowered ? changed_delayToExplode : delayToExplode;
        explosive->radius = isPowered ? changed_radius : radius;
    });
    check = !check;
}

void ForceClearQuest::Run(GameMain& game) {
    // Added to a progress of up to 1073741824, this still fits a 32-bit int.
    constexpr int MoreThanAnyGoal = 1073741823;
    GameEvent& gameEvent = *game.GetMasterSystemDebugCommand(*this).gameEvent;
    // The hub that is left after a win has no provider.
    if (!gameEvent.fncGetCurrentQuestDef) return;
    if (const auto quest = gameEvent.fncGetCurrentQuestDef()) gameEvent.onMissionProgressed(quest, MoreThanAnyGoal);
}

void Debugging::AddAllCurrency::Run(GameMain& game) {
    constexpr int Amount = 1000;
    CurrencyPresenter& currencies = *game.outGameUtility->GetPresenter<ItemPresenter>()->currencyPresenter;
    currencies.Add(*Resources().tokenModel, Amount);
    // A token that is listed here as well would get 2000.
    for (const auto& currency : Resources().implementedCurrencyModels) currencies.Add(*currency, Amount);
}

void Debugging::AddTNT::Run(GameMain& game) {
    game.GetMasterSystemDebugCommand(*this).gameEvent->onGetInventoryItem(Resources().tntModel, 1);
}

void Debugging::ImmediatelySpawnRandomItem::Run(GameMain& game) {
    // lowest() is the most negative float, so the last spawn seems longer ago than any wait; min()
    // would be the smallest positive one.
    game.GetMasterSystemDebugCommand(*this).gameStat.randomItemSpawnLastTime = std::numeric_limits<float>::lowest();
}

void Debugging::ToggleInventoryView::Run(GameMain& game) {
    game.canvases->inventoryViewCanvas->inventoryView->gameObject->SetActive(check);
}

DebugStatus_PlayTime::Observable DebugStatus_PlayTime::GetObservable(Text&, GameMain& scenePresenter) {
    // Reads the record on each call, so the view follows the time instead of a value taken at
    // setup.
    return [record = scenePresenter.GetPlayTimeSaveDataDebugCommand(*this)] { return record->playTime; };
}

} // namespace Borvale
