/*
 * Notes the player's entry in a flag and reports it in LateUpdate, so that several of its
 * colliders entering in one frame advance the mission by one step. Init has to supply the event to
 * report to.
 */
#include "borvale/quests/ReachPosChecker.h"

#include "engine/physics/Colliders.h"
#include "venmora/ecs/glue/ColliderHandlers.h"
#include "venmora/ingame/movement/PlayerInputCompoennt.h"

namespace Borvale {

void ReachPosChecker::Init(Progress onProgressed, Asset<AMissionDefinition> mission, float radius) {
    onMissionProgressed = std::move(onProgressed);
    targetMission = std::move(mission);
    trigger->SetRadius(radius);
}

void ReachPosChecker::OnTriggerEnter(Collider& other) {
    if (ComponentBehind<PlayerInputCompoennt>(other)) isTriggered = true;
}

void ReachPosChecker::LateUpdate() {
    if (std::exchange(isTriggered, false)) onMissionProgressed(targetMission, 1);
}

} // namespace Borvale
