/*
 * Charges a fast travel while the player stands still at a travel point, and starts the trip once
 * the charge is full. The trigger callbacks set and clear currentStayingPoint, OnUpdate counts the
 * time on it, and OnLateUpdate keeps the charge icon at its place on the screen. The player is
 * looked up on preloading, which has to come before a trigger or a charge is handled.
 */
#include "borvale/travel/BVFastTravelSystem.h"

#include "borvale/data/components/FastTravelPointComponent.h"
#include "borvale/travel/FastTravelCanvas.h"
#include "engine/render/Camera.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RectTransform.h"
#include "venmora/common/Panels.h"
#include "venmora/ecs/glue/ColliderHandlers.h"
#include "venmora/ecs/hub/GameEvent.h"
#include "venmora/ecs/hub/GameStat.h"
#include "venmora/ecs/system/EntityManager.h"
#include "venmora/ingame/human/PlayerGroup.h"
#include "venmora/ingame/movement/MoveComponent.h"

namespace Borvale {

void BVFastTravelSystem::SetupEvents() {
    gameEvent->onSpawnedEntity.Subscribe(this, &BVFastTravelSystem::OnSpawnedEntity);
    gameEvent->onPreloadedGame.Subscribe(this, &BVFastTravelSystem::OnPreloadedGame);
}

void BVFastTravelSystem::OnPreloadedGame() {
    player = entityManager->RequireFirst<PlayerGroup>().entity;
    DeactivateWhenHidden(*canvas1->loadingViewAnimator, *canvas1->loadingViewRoot);
}

void BVFastTravelSystem::OnSpawnedEntity(Entity& entity) {
    auto* point = entity.GetComponent<FastTravelPointComponent>();
    if (!point) return;
    // The owners are set before subscribing, so this system's callbacks cannot run ahead of them.
    point->triggerEnterHandler->owner = &entity;
    point->triggerExitHandler->owner = &entity;
    point->triggerEnterHandler->onTriggerEnter.Subscribe(this, &BVFastTravelSystem::OnFastTravelPointEnter);
    point->triggerExitHandler->onTriggerExit.Subscribe(this, &BVFastTravelSystem::OnFastTravelPointExit);
}

void BVFastTravelSystem::OnFastTravelPointEnter(Entity& entity, Collider& other) {
    // A point entered while play is held is not taken up later either: the player has to leave and
    // enter again.
    if (gameStat->playable && EntityBehind(other) == player)
        currentStayingPoint = &entity.Get<FastTravelPointComponent>();
}

void BVFastTravelSystem::OnFastTravelPointExit(Entity& entity, Collider& other) {
    if (EntityBehind(other) != player) return;
    auto& point = entity.Get<FastTravelPointComponent>();
    point.travelStartCounter = 0;
    // Where two points overlap, the player may enter the second before leaving the first. Leaving
    // the first then resets only its own counter, and the second stays current.
    if (&point != currentStayingPoint) return;
    currentStayingPoint = nullptr;
    ShowChargeIcon(false);
}

void BVFastTravelSystem::OnUpdate(float deltaTime) {
    if (!currentStayingPoint) return;
    FastTravelPointComponent& point = *currentStayingPoint;
    // Losing control drops the point, while walking only restarts its charge. The reference taken
    // above still reaches the counter after the pointer is cleared.
    if (!gameStat->playable) currentStayingPoint = nullptr;
    if (!gameStat->playable || player->Get<MoveComponent>().currentSpeedNormalized > 0) {
        point.travelStartCounter = 0;
        return ShowChargeIcon(false);
    }

    point.travelStartCounter += deltaTime;
    // With a start time of 2, a counter of 0.5 fills a quarter of the ring. On reaching 2 the icon
    // is hidden and the trip begins.
    canvas1->chargeFillImage->fillAmount = point.travelStartCounter / point.travelStartTime;
    const bool isCharging = point.travelStartCounter < point.travelStartTime;
    ShowChargeIcon(isCharging);
    if (isCharging) return;

    point.travelStartCounter = 0;
    gameEvent->onTweenActivate(FastTravelEffectIE(point));
    gameEvent->cbFastTraveled(point);
    // Without this the next frame would begin a new charge at the same point. The trip has its own
    // reference and does not need the pointer.
    currentStayingPoint = nullptr;
}

void BVFastTravelSystem::OnLateUpdate(float) {
    if (!currentStayingPoint || !canvas1->chargeIconRoot->gameObject->IsActiveSelf()) return;
    const Vector3 anchor =
        currentStayingPoint->owner->transform->Position() + currentStayingPoint->chargeIconViewOffset;
    canvas1->chargeIconRoot->SetPosition({Vector2(Camera::Main().WorldToScreenPoint(anchor)), 0});
}

void BVFastTravelSystem::ShowChargeIcon(bool isShown) const {
    canvas1->chargeIconRoot->gameObject->SetActive(isShown);
}

} // namespace Borvale
