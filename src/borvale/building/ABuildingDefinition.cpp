/*
 * Gives the kinds of building their common last steps: swapping the model, celebrating, and
 * passing an effect to the hub wrapped so that the build completes after it.
 */
#include "borvale/building/ABuildingDefinition.h"

#include "borvale/building/BuildSteps.h"
#include "venmora/core/HapticsType.h"
#include "venmora/ecs/system/AGameSystem.h"
#include "venmora/ingame/camera/CameraFollowerComponent.h"

namespace Borvale {

void ABuildingDefinition::ChangeRenderer() {
    // Emptied before the call, so a swap runs once, and one set during the call is kept.
    if (const auto swap = std::exchange(onChangeRenderer, nullptr)) swap();
}

void ABuildingDefinition::Celebrate(AGameSystem& calledSystem) const {
    const GameEvent& hub = *calledSystem.gameEvent;
    // Either hook may be unset, unlike those in Play and PlayInFocus, which are called unchecked.
    if (hub.onPlaySoundBV) hub.onPlaySoundBV(constructionSound);
    if (hub.onVibrate) hub.onVibrate(HapticsType::Success);
}

void ABuildingDefinition::Play(AGameSystem& calledSystem, BuildingComponent& building, Routine effect) {
    calledSystem.gameEvent->onTweenActivate(CompleteBuildAfter(calledSystem, *building.owner, std::move(effect)));
}

void ABuildingDefinition::PlayInFocus(AGameSystem& calledSystem, BuildingComponent& building, Routine effect) {
    Entity& site = *building.owner;
    calledSystem.gameEvent->onFocusCamera(site.GetComponent<CameraFollowerComponent>(), *site.gameObject,
                                          CompleteBuildAfter(calledSystem, site, std::move(effect)), nullptr);
}

} // namespace Borvale
