/*
 * Follows a present from its spawning to its claim. A trigger makes it the current one, OnUpdate
 * shows its view once the player stands still, and the claim button pays the grants and sends it
 * flying to the player. OnPreloadedGame must come before all this, because the later steps use
 * playerMove and the camera it finds. Apart from that, the system writes timers into the save and,
 * at game start, hands those still running to their items.
 */
#include "borvale/random_items/RandomItemSystem.h"

#include "borvale/random_items/RandomItemAnimator.h"
#include "borvale/random_items/RandomItemCanvas.h"
#include "borvale/random_items/RandomItemComponent.h"
#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "venmora/ecs/glue/ColliderHandlers.h"
#include "venmora/ecs/presets/TweenSystem.h"
#include "venmora/ecs/resources/ResourcesData.h"
#include "venmora/ingame/human/PlayerGroup.h"

namespace Borvale {
namespace {

constexpr float FlightSeconds = 0.8f;
constexpr float FlightLead = 0.3f; // the share of the way at which it is highest
// The scale that the present is drawn towards at the start of its flight; this target sinks to 0
// as it homes in.
constexpr float FlightSwell = 3.5f;

// A saved date counts ticks of 100 ns from the year 1, below two bits that say what kind of time it is.
using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
using Date = std::chrono::time_point<std::chrono::system_clock, Ticks>;
constexpr Date YearOne = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);
constexpr int64_t LocalTimeBit = std::numeric_limits<int64_t>::min();
// The low 62 bits; the mask drops the two kind bits before the ticks are counted.
constexpr int64_t TickBits = std::numeric_limits<int64_t>::max() >> 1;

Date Now() {
    return std::chrono::floor<Ticks>(Time::Date());
}

Date DateOf(int64_t serial) {
    return YearOne + Ticks(serial & TickBits);
}

int64_t SerialOf(Date start, float secondsLater) {
    // Works in double and rounds to whole ticks, so 1.5 seconds adds 15,000,000. The top bit is
    // then set to mark the date as local time.
    return (start + std::chrono::round<Ticks>(std::chrono::duration<double>(secondsLater)) - YearOne).count() |
           LocalTimeBit;
}

} // namespace

void RandomItemSystem::SetupEvents() {
    gameEvent->onSpawnedEntity.Subscribe(this, &RandomItemSystem::OnSpawnedEntity);
    gameEvent->onSetFieldItemSaveData.Subscribe(this, &RandomItemSystem::SetTimer);
    gameEvent->onAddTimer.Subscribe(this, &RandomItemSystem::AddTimer);
    gameEvent->onPreloadedGame.Subscribe(this, &RandomItemSystem::OnPreloadedGame);
    gameEvent->onGameStart.Subscribe(this, &RandomItemSystem::LoadTimers);
}

void RandomItemSystem::OnUpdate(float /*deltaTime*/) {
    if (!currentShowRandomItem) return;
    // Any steering hides the view, and standing still shows it again. The flag lets ShowUI run
    // only on the first still frame instead of on every one.
    if (SqrLength(playerMove->direction) > 0)
        HideUI();
    else if (!std::exchange(isShowingUI, true))
        canvas1->ShowUI(*currentShowRandomItem->data);
}

void RandomItemSystem::OnLateUpdate(float /*deltaTime*/) {
    if (!currentShowRandomItem) return;
    // Worked out anew each time, so the view stays over the present while the camera moves.
    const Vector3 anchor = currentShowRandomItem->owner->transform->Position() + currentShowRandomItem->uiShowOffset;
    canvas1->UpdateShownUIPosition(mainCamera->WorldToScreenPoint(anchor));
}

void RandomItemSystem::OnPreloadedGame() {
    playerMove = &*entityManager->RequireFirst<PlayerGroup>().data4;
    mainCamera = Camera::Main();
    canvas1->Initialize([this] { Claim(); });
}

void RandomItemSystem::OnSpawnedEntity(Entity& entity) {
    const auto* item = entity.GetComponent<RandomItemComponent>();
    if (!item) return;
    // The handlers are subscribed only when the claim succeeds, which keeps one entity from being
    // hooked up twice.
    if (item->triggerEnter->Claim(entity))
        item->triggerEnter->onTriggerEnter.Subscribe(this, &RandomItemSystem::OnTriggerEnter);
    if (item->triggerExit->Claim(entity))
        item->triggerExit->onTriggerExit.Subscribe(this, &RandomItemSystem::OnTriggerExit);
    // Undoes what an earlier claim leaves behind: Claim turns the collider off and the flight
    // shrinks the body.
    item->collider->SetEnabled(true);
    entity.transform->SetLocalScale(Vector3(1));
    item->animator->PlayRotationAndFloatingAnimation();
}

void RandomItemSystem::OnTriggerEnter(Entity& entity, const Collider& other) {
    // The present entered first stays current; walking into a second one meanwhile changes
    // nothing.
    if (!currentShowRandomItem && ComponentBehind<PlayerInputCompoennt>(other))
        currentShowRandomItem = &entity.Get<RandomItemComponent>();
}

void RandomItemSystem::OnTriggerExit(Entity& /*entity*/, const Collider& other) {
    if (!ComponentBehind<PlayerInputCompoennt>(other)) return;
    currentShowRandomItem = nullptr;
    HideUI(); // the player may have left without steering
}

void RandomItemSystem::HideUI() {
    if (std::exchange(isShowingUI, false)) canvas1->HideUI();
}

void RandomItemSystem::Claim() {
    // Taking the pointer away first means a second press, while the view is still fading, finds
    // nothing and pays nothing.
    RandomItemComponent* item = std::exchange(currentShowRandomItem, nullptr);
    if (!item) return;
    const RandomItem& data = *item->data;
    for (IRandomItemAttribute& grant : data.attribute) grant.Claim(*this, *item);
    // Keeps the present from being entered again during its flight.
    item->collider->SetEnabled(false);
    HideUI();
    if (gameEvent->onTweenActivate)
        gameEvent->onTweenActivate(FlyToPlayer(*item->owner, *playerMove->owner->transform));
    // Each id is noted once, however often its present is claimed.
    if (std::ranges::count(saveData->hasUsedItemIds, data.id) == 0) saveData->hasUsedItemIds.push_back(data.id);
}

Routine RandomItemSystem::FlyToPlayer(Entity& item, const Transform& player) const {
    Transform& body = *item.transform;
    // With a lead of 0.3, a present at x 0 and a player at x 10 put the peak at x 3; its height is
    // then set from the player's.
    Vector3 peak = Lerp(body.LocalPosition(), player.LocalPosition(), FlightLead);
    peak.y = player.LocalPosition().y + EFFECT_HEIGHT_OFFSET;

    co_await TweenSystem::Tween(FlightSeconds, [&](float progress) {
        const float homing = Ease().easeOut.Evaluate(2 * progress);
        const float pull = Ease().easeInOut.Evaluate(progress);
        // The target itself slides from the peak to the player, read afresh so that a moving
        // player is still met. Each step blends from where the body is now, not from its starting
        // point.
        body.SetLocalPosition(Lerp(body.LocalPosition(), Lerp(peak, player.LocalPosition(), homing), pull));
        body.SetLocalRotation(Lerp(body.LocalRotation(), Quaternion(), progress));
        body.SetLocalScale(Lerp(body.LocalScale(), Vector3(Lerp(FlightSwell, 0.0f, homing)), pull));
    });
    // The entity is removed only after the tween, which uses its transform until the end.
    gameEvent->onRemovedEntity(item);
}

void RandomItemSystem::SetTimer(const std::string& id, float seconds) const {
    // Replaces whatever time was left, unlike AddTimer.
    FindOrAddById(saveData->temporaryDatas, id).finishTime = SerialOf(Now(), seconds);
}

void RandomItemSystem::AddTimer(const std::string& id, float seconds) const {
    int64_t& finishTime = FindOrAddById(saveData->temporaryDatas, id).finishTime;
    // Extends from the later of the old finish and now: adding 60 seconds to a timer with 40 left
    // gives 100, while one that ran out gets just 60.
    finishTime = SerialOf(std::max(DateOf(finishTime), Now()), seconds);
}

void RandomItemSystem::LoadTimers() {
    for (const auto& timer : saveData->temporaryDatas) {
        const Date finish = DateOf(timer.finishTime);
        // A timer that has run out is passed over but stays in the save.
        if (finish <= Now()) continue;
        for (const auto& item : Resources().randomItems)
            if (item->id == timer.id) item->Load(*this, *playerMove->owner, finish);
    }
}

} // namespace Borvale
