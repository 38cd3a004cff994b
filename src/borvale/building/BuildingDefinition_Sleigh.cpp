/*
 * Switches a sleigh and its partner between the outlined and the built state. OnBuildImmediately
 * applies the state of the current level to both ends, in either direction. ActivateEffectIE only
 * opens them: the partner at once, this end's trigger after its pop. An end that becomes built
 * also gets its locate view, if it has a target for one.
 */
#include "borvale/building/BuildingDefinition_Sleigh.h"

#include "borvale/building/BuildSteps.h"
#include "borvale/data/PartnerOf.h"
#include "borvale/data/components/FastTravelPointComponent.h"
#include "borvale/data/views/LocateViewTarget.h"
#include "borvale/data/views/SleighRenderer.h"
#include "engine/physics/Collider.h"
#include "venmora/ecs/system/AGameSystem.h"

namespace Borvale {

void BuildingDefinition_Sleigh::OnBuild(AGameSystem& calledSystem, BuildingComponent& building) {
    Celebrate(calledSystem);
    Play(calledSystem, building, ActivateEffectIE(calledSystem, building, PopSeconds));
}

void BuildingDefinition_Sleigh::OnBuildImmediately(AGameSystem& calledSystem, BuildingComponent& building) {
    const Entity& sleigh = *building.owner;
    const auto& point = sleigh.Get<FastTravelPointComponent>();
    // Level 0 is handled as well, since the renderer, the trigger and the outline must then be set
    // to their unbuilt state.
    const bool isBuilt = building.currentLevel > 0;
    building.rendererRoot->gameObject->SetActive(isBuilt);
    point.trigger->SetEnabled(isBuilt);
    SetOutlined(sleigh, !isBuilt);
    if (isBuilt) SetupLocateView(calledSystem, sleigh);
    ChangeStateAnotherSleigh(calledSystem, point, isBuilt);
}

Routine BuildingDefinition_Sleigh::ActivateEffectIE(AGameSystem& calledSystem, BuildingComponent& building,
                                                    float duration) const {
    const Entity& sleigh = *building.owner;
    const auto& point = sleigh.Get<FastTravelPointComponent>();
    // The outline goes before the pop starts, so it doesn't show through the growing sleigh.
    SetOutlined(sleigh, false);
    ChangeStateAnotherSleigh(calledSystem, point, true);
    co_await Pop(building.rendererRoot, duration);
    // Enabled last, so this end can't be triggered before its sleigh stands at full size. The
    // partner's trigger is already on by then.
    point.trigger->SetEnabled(true);
    SetupLocateView(calledSystem, sleigh);
}

void BuildingDefinition_Sleigh::ChangeStateAnotherSleigh(AGameSystem& calledSystem,
                                                         const FastTravelPointComponent& point, bool isBuilt) const {
    const Entity* partner = PartnerOf(*calledSystem.entityManager, point);
    if (!partner) return;

    partner->Get<FastTravelPointComponent>().trigger->SetEnabled(isBuilt);
    SetOutlined(*partner, !isBuilt);
    // The partner has no animation of its own here, so its built view is simply switched on or
    // off.
    partner->gameObject->RequireComponent<SleighRenderer>().builtViewRoot->SetActive(isBuilt);
    if (isBuilt) SetupLocateView(calledSystem, *partner);
}

void BuildingDefinition_Sleigh::SetOutlined(const Entity& sleigh, bool isOutlined) {
    // The renderer component is required, so each sleigh entity passed in must carry one on its
    // object.
    sleigh.gameObject->RequireComponent<SleighRenderer>().nonBuiltViewRoot->SetActive(isOutlined);
}

void BuildingDefinition_Sleigh::SetupLocateView(AGameSystem& calledSystem, const Entity& entity) const {
    // The target is optional; a sleigh without one is skipped.
    if (auto* target = entity.gameObject->GetComponent<LocateViewTarget>())
        calledSystem.gameEvent->onShowLocateView(*target, locateViewShowRange, locateViewPlayerDistance);
}

} // namespace Borvale
