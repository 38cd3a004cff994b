/*
 * Adds the in-game components, groups, canvases and plug-ins to the type registry, one feature
 * after another.
 */
#include "venmora/ingame/Register.h"

#include "engine/scene/Register.h"
#include "venmora/ingame/assign/AssignComponents.h"
#include "venmora/ingame/assign/HarvesterFollowerModules.h"
#include "venmora/ingame/camera/CameraFollowerComponent.h"
#include "venmora/ingame/combat/AttackerComponent.h"
#include "venmora/ingame/combat/CombatCanvases.h"
#include "venmora/ingame/combat/HitpointComponent.h"
#include "venmora/ingame/combat/HumanDead.h"
#include "venmora/ingame/common/CommonBar.h"
#include "venmora/ingame/follow/FollowerComponent.h"
#include "venmora/ingame/harvest/HarvestAnimationHandler.h"
#include "venmora/ingame/harvest/HarvestCanvas.h"
#include "venmora/ingame/harvest/HarvestEffects.h"
#include "venmora/ingame/harvest/HarvestableComponent.h"
#include "venmora/ingame/human/PlayerGroup.h"
#include "venmora/ingame/movement/VirtualPadUI.h"

namespace Venmora {

// Components are added in the same call as the groups that belong to them, so a new component and
// its group are best put in the line of their feature.
void RegisterIngameTypes(TypeRegistry& types) {
    types.Add<CommonBar>();
    types.Add<MoveComponent, MoveGroup, PlayerInputCompoennt, MovePlayerGroup, VirtualPadUI>();
    types.Add<LeaderComponent, LeaderGroup, FollowerComponent, FollowerGroup>();
    types.Add<HumanComponent, HumanGroup, PlayerGroup, CameraFollowerComponent, CameraFollowerGroup>();

    types.Add<HarvesterComponent, HarvesterGroup, HarvestableComponent, HarvestableGroup>();
    types.Add<HarvestableData, HarvestCanvas, HarvestAnimationHandler>();
    types.Add<HarvestableCB_Emphasis, HarvestableCB_Shake, HarvestableCB_PlayVFX>();

    // The parties to an assignment come first, then the plug-ins for their module fields.
    types.Add<AssignerComponent, AssigneeComponent, AssignTargetComponent>();
    // AssignModule_FollowerToHarvestable looks for these three kinds: a party whose plug-in is of
    // another kind is passed over.
    types.Add<Assigner_HarvesterFollower, Assignee_HarvesterFollower, AssignTarget_HarvesterFollower>();

    types.Add<HitpointComponent, HitPointGroup, AttackerComponent, BodyAttackerGroup>();
    types.Add<HumanDead, DamageTextElement, DamageTextUI, HitPointBarUI>();
}

} // namespace Venmora
