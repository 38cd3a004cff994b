/*
 * Collects a level's price in small steps from a player who stands on a take point. Entering a
 * trigger makes that point the current target and leaving clears it; the update runs a counter for
 * the target and tries one payment whenever it is full. When everything is paid, the extra
 * conditions hold and enough followers are there, the level goes up, the acts run and the next
 * price is set up. Level and payments are copied to the save record after a step. Spawning has to
 * give the point its view before any of this.
 */
#include "borvale/building/CurrencyTakePointSystem.h"

#include "borvale/building/CurrencyTakeRequirementView.h"
#include "borvale/data/PriceOf.h"
#include "borvale/data/World.h"
#include "borvale/data/assets/NearestLevel.h"
#include "borvale/data/save/BorvaleSaveData.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Picture.h"
#include "venmora/core/HapticsType.h"
#include "venmora/ecs/glue/ColliderHandlers.h"
#include "venmora/ingame/human/PlayerGroup.h"
#include "venmora/outgame/item/CurrencyModel.h"
#include "venmora/outgame/item/CurrencyPresenter.h"

namespace Borvale {
namespace {

// A level that the list lacks keeps the nearest height.
void PlaceBillboard(const CurrencyTakePointComponent& point) {
    const auto& heights = point.yOffsetEveryLevels;
    if (heights.empty()) return;
    const float height = heights[NearestLevel(point.level, static_cast<int>(heights.size()))];
    point.requireCurrencyView->canvasRoot->transform->SetLocalPosition(Axis::Up * height);
}

// Readies the point for its level, keeping what has been paid of the currencies that this level asks for.
void InitializeRequireTake(CurrencyTakePointComponent& point) {
    const CurrencyTakeData* price = PriceOf(point);
    if (!price) return;
    PlaceBillboard(point);

    auto& takes = point.currencieTakes;
    // Say 4 wood are paid and the level asks for 10 wood and 5 stone: the wood entry stays at 4,
    // stone joins with 0, and a currency that is not asked for is dropped.
    std::erase_if(takes,
                  [&](const CurrencyRequirement& take) { return !price->Requirements().ContainsKey(take.type); });
    for (const auto& required : price->Requirements().elementList) {
        const auto isOfIt = [&](const CurrencyRequirement& take) { return *take.type == *required.key; };
        if (std::ranges::none_of(takes, isOfIt)) takes.push_back({required.key, 0});
    }
}

void SetTakeCounter(CurrencyTakePointComponent& point, float seconds) {
    // The fill gets the raw seconds, so it reaches 1 just when the start delay of 1 second is
    // over. A different delay would need a conversion here.
    point.takeCounter = point.requireCurrencyView->takeStartCountFillImage->fillAmount = seconds;
}

} // namespace

CurrencyTakePointSystem::CurrencyTakePointSystem(std::shared_ptr<CurrencyPresenter> currencyPresenter,
                                                 std::shared_ptr<BorvaleSaveData> record,
                                                 Asset<BV_ResourceData> resources, Asset<AudioClip> currencyTakeSound)
    : currencyPresenter(std::move(currencyPresenter)),
      record(std::move(record)),
      resources(std::move(resources)),
      currencyTakeSound(std::move(currencyTakeSound)) {}

void CurrencyTakePointSystem::SetupEvents() {
    gameEvent->onSpawnedEntity.Subscribe(this, &CurrencyTakePointSystem::OnSpawnedEntity);
    gameEvent->onPreloadedGame.Subscribe(this, [this] { player = entityManager->RequireFirst<PlayerGroup>().entity; });
    gameEvent->onGameStart.Subscribe(this, &CurrencyTakePointSystem::OnGameStart);
}

void CurrencyTakePointSystem::OnUpdate(float deltaTime) {
    if (!gameStat->playable || !currentTarget) return;
    CurrencyTakePointComponent& point = *currentTarget;
    if (player->Get<MoveComponent>().currentSpeedNormalized > 0) return SetTakeCounter(point, 0);
    const CurrencyTakeData* price = PriceOf(point);
    if (!price) return;

    SetTakeCounter(point, point.takeCounter + deltaTime);
    // The first payment comes after 1.1 seconds of standing still. Going back to 1 instead of 0
    // makes the next ones follow about 0.1 seconds apart, at most one per frame.
    if (point.takeCounter < TAKE_START_DELAY + TAKE_INTERVAL) return;
    point.takeCounter = TAKE_START_DELAY;
    TakeCurrency(point, *price);
}

void CurrencyTakePointSystem::OnLateUpdate(float) {
    if (!currentTarget) return;
    // With the point at x = 0 and the player at x = 5 the billboard stands at x = 3.
    currentTarget->requireCurrencyView->transform->SetPosition(
        Lerp(currentTarget->owner->transform->Position(), player->transform->Position(), RATE_OF_LERPAPPROACH));
}

void CurrencyTakePointSystem::OnSpawnedEntity(Entity& entity) {
    auto* point = entity.GetComponent<CurrencyTakePointComponent>();
    if (!point) return;
    CurrencyTakeRequirementView& view = Instantiate(resources->currencyTakeRequirementViewPrefab);
    view.transform->SetPosition(entity.transform->Position());
    view.InitializeView();
    point->requireCurrencyView = view;

    point->triggerEnterHandler->owner = point->triggerExitHandler->owner = &entity;
    point->triggerEnterHandler->onTriggerEnter.Subscribe(this, &CurrencyTakePointSystem::OnPlayerEnter);
    point->triggerExitHandler->onTriggerExit.Subscribe(this, &CurrencyTakePointSystem::OnPlayerExit);
    for (ACompleteAddCondAttribute& condition : point->additionalReqCond) {
        condition.SetupEvents(*this);
        condition.Init(*point);
    }

    // The saved level has to be in place before the price is looked up, and the takes have to be
    // ready before the view shows what remains.
    LoadSaveData(*point);
    InitializeRequireTake(*point);
    for (ATakeCompletedActAttribute& act : point->correspondingAct) act.OnSpawnedEntity(*this, *point);
    UpdateRequireView(*point);
}

void CurrencyTakePointSystem::OnGameStart() {
    if (currentTarget) Leave(*currentTarget);
}

void CurrencyTakePointSystem::OnPlayerEnter(Entity& entity, const Collider& other) {
    if (other.gameObject->tag != PlayerTag || !gameStat->playable) return;
    currentTarget = &entity.Get<CurrencyTakePointComponent>();
    currentTarget->requireCurrencyView->Show();
}

void CurrencyTakePointSystem::OnPlayerExit(Entity& entity, const Collider& other) {
    // Unlike entering, leaving also counts while the game is not playable, so that the target does
    // not linger.
    if (other.gameObject->tag == PlayerTag) Leave(entity.Get<CurrencyTakePointComponent>());
}

void CurrencyTakePointSystem::Leave(CurrencyTakePointComponent& point) {
    point.requireCurrencyView->Hide();
    point.takeCounter = 0;
    for (ACompleteAddCondAttribute& condition : point.additionalReqCond)
        condition.UpdateViewOnCantTake(*this, *point.owner, false);
    currentTarget = nullptr;
}

void CurrencyTakePointSystem::TakeCurrency(CurrencyTakePointComponent& point, const CurrencyTakeData& price) {
    if (PayShares(point, price)) {
        if (gameEvent->onPlaySoundBV) gameEvent->onPlaySoundBV(currencyTakeSound);
        if (gameEvent->onVibrate) gameEvent->onVibrate(HapticsType::Light);
        gameEvent->cbTake(point);
    }
    // Checked even if nothing was paid, so that a price already met is tried again while the
    // player waits for a condition or for more followers. A price without currencies has an empty
    // list and passes.
    const auto isPaid = [&](const CurrencyRequirement& take) { return take.amount >= price.Requirements()[take.type]; };
    if (std::ranges::all_of(point.currencieTakes, isPaid)) TryComplete(point, price);
    UpdateRequireView(point);
    UpdateSaveData(point);
}

bool CurrencyTakePointSystem::PayShares(CurrencyTakePointComponent& point, const CurrencyTakeData& price) const {
    bool hasPaid = false;
    for (auto& [currency, paid] : point.currencieTakes) {
        const int required = price.Requirements()[currency];
        // For a price of 25 a share is 2.5, rounded up to 3: eight steps take 24 and a ninth the
        // last 1. Rounding up also lets prices below 10 advance by 1. What the player owns and
        // what is still owed cap each step.
        const int share = static_cast<int>(std::ceil(static_cast<float>(required) * TAKE_RATE_ONCE));
        const int amount = std::min({currencyPresenter->GetCurrent(*currency), required - paid, share});
        if (amount <= 0 || !gameEvent->onConsumeCurrency(currency, amount)) continue;
        paid += amount;
        hasPaid = true;
    }
    return hasPaid;
}

void CurrencyTakePointSystem::TryComplete(CurrencyTakePointComponent& point, const CurrencyTakeData& price) {
    // The first condition that fails shows its hint and ends the try. What has been paid stays,
    // and nothing below has happened yet.
    for (ACompleteAddCondAttribute& condition : point.additionalReqCond)
        if (!condition.CanComplete(*this, *point.owner))
            return condition.UpdateViewOnCantTake(*this, *point.owner, true);
    if (player->Get<LeaderComponent>().followers.Count() < price.reqFriend) return;

    // The billboard stays up with the next level's price, which is for another visit.
    SetTakeCounter(point, 0);
    currentTarget = nullptr;
    ++point.level;
    // Cleared before the next level is set up, or the old payments would count towards its price.
    // The acts below already see the raised level.
    point.currencieTakes.clear();
    for (ATakeCompletedActAttribute& act : point.correspondingAct) act.PlayAct(*this, point);
    for (ACompleteAddCondAttribute& condition : point.additionalReqCond) condition.OnCompletedTake(*this, point);
    gameEvent->onCompletedTake(point);
    InitializeRequireTake(point);
}

void CurrencyTakePointSystem::UpdateRequireView(CurrencyTakePointComponent& point) {
    const CurrencyTakeData* price = PriceOf(point);
    // Without a price for the level there is nothing to pay, so billboard and pad go.
    if (!price) {
        point.requireCurrencyView->gameObject->SetActive(false);
        if (point.padView) point.padView->SetActive(false);
        return;
    }
    point.requireCurrencyView->UpdateView(RemainsOf(point), price->reqFriend);
    for (ACompleteAddCondAttribute& condition : point.additionalReqCond) condition.UpdateView(*this, *point.owner);
}

void CurrencyTakePointSystem::LoadSaveData(CurrencyTakePointComponent& point) const {
    const auto* saved = FindById(record->currencyTakePointDatas, point.id);
    if (!saved) return;
    point.level = saved->currentLevel;
    // Despite the field's name, the record holds what has been paid so far, as UpdateSaveData
    // writes it.
    point.currencieTakes = saved->remainRequirements;
}

void CurrencyTakePointSystem::UpdateSaveData(const CurrencyTakePointComponent& point) const {
    auto& saved = FindOrAddById(record->currencyTakePointDatas, point.id);
    saved.currentLevel = point.level;
    saved.remainRequirements = point.currencieTakes;
}

} // namespace Borvale
