/*
 * Creates an arrow on one event and starts its removal on another, with assignArrow linking the
 * two.
 */
#include "borvale/whistle/AssignArrowSystem.h"

#include "borvale/whistle/AssignArrow.h"
#include "venmora/ecs/hub/GameEvent.h"
#include "venmora/ecs/resources/ResourcesData.h"

namespace Borvale {

void AssignArrowSystem::SetupEvents() {
    gameEvent->onGenerateAssignArrow.Subscribe(this, &AssignArrowSystem::Generate);
    gameEvent->onRemoveAssignArrow.Subscribe(this, &AssignArrowSystem::Remove);
}

void AssignArrowSystem::Generate(Transform& target) {
    assignArrow = Instantiate(Resources().assignArrowPrefab.As<AssignArrow>());
    // The position is read once, so the arrow does not follow a target that moves afterwards.
    assignArrow->transform->SetPosition(target.Position() + Axis::Up * ASSIGN_ARROW_OFFSET_Y);
}

void AssignArrowSystem::Remove() {
    // The event may come before there has been an arrow.
    if (assignArrow) assignArrow->HideAndDestroyUI();
}

} // namespace Borvale
