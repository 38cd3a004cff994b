/*
 * Acts that a take point runs on an entity it refers to: one passes the building and the point's
 * level on to onConstruct, the other reveals its target, at once on spawning or with a pop when
 * played.
 */
#include "borvale/building/TakeCompletedActs.h"

#include "borvale/building/BuildSteps.h"
#include "borvale/data/components/BuildingComponent.h"
#include "borvale/data/components/CurrencyTakePointComponent.h"
#include "engine/base/Log.h"
#include "venmora/ecs/entity/EntityComponent.h"
#include "venmora/ecs/system/AGameSystem.h"

namespace Borvale {

void TCA_Construct::PlayAct(AGameSystem& calledSystem, CurrencyTakePointComponent& currencyTakePoint) {
    auto* building = targetEC->ToEntity().GetComponent<BuildingComponent>();
    if (!building) return Log::Error("TCA_Construct: targetEC is not BuildingComponent");
    calledSystem.gameEvent->onConstruct(*building, currencyTakePoint.level);
}

void TCA_ActivateFacility::OnSpawnedEntity(AGameSystem& calledSystem, CurrencyTakePointComponent& currencyTakePoint) {
    // Returns before Announce, so at level 0 the target is both hidden and left for PlayAct to
    // announce.
    if (currencyTakePoint.level <= 0) return targetEC->gameObject->SetActive(false);
    Announce(calledSystem);
    targetEC->gameObject->SetActive(true);
    targetEC->transform->SetLocalScale(Vector3(1));
}

void TCA_ActivateFacility::PlayAct(AGameSystem& calledSystem, CurrencyTakePointComponent& currencyTakePoint) {
    Announce(calledSystem);
    calledSystem.gameEvent->onTweenActivate(
        CompleteBuildAfter(calledSystem, *currencyTakePoint.owner, Pop(targetEC->transform)));
}

void TCA_ActivateFacility::Announce(AGameSystem& calledSystem) const {
    Entity& facility = targetEC->ToEntity();
    // An entity that is already alive is not announced again, which lets both callers run this
    // without a check of their own.
    if (!facility.isAlive) calledSystem.gameEvent->onSpawnedEntity(facility);
}

} // namespace Borvale
