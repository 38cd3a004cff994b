/*
 * Adds the view, condition, act, effect and definition types for buildings to the type registry it
 * is handed. It keeps no state of its own, and a call does nothing but make those entries.
 */
#include "borvale/building/Register.h"

#include "borvale/building/AddCond_HasInventoryItem.h"
#include "borvale/building/BuildingDefinition_AirplaneConstruct.h"
#include "borvale/building/BuildingDefinition_Antenna.h"
#include "borvale/building/BuildingDefinition_Bonfire.h"
#include "borvale/building/BuildingDefinition_Bridge.h"
#include "borvale/building/BuildingDefinition_Sleigh.h"
#include "borvale/building/BuildingHelpers.h"
#include "borvale/building/ConstructEffect_BombThrown.h"
#include "borvale/building/ConstructEffect_Common.h"
#include "borvale/building/CurrencyTakeRequirementView.h"
#include "borvale/building/RequireInventoryItemView.h"
#include "borvale/building/SimpleBuildingDefinitions.h"
#include "borvale/building/TakeCompletedActs.h"
#include "engine/scene/Register.h"

namespace Borvale {

void RegisterBuildingTypes(TypeRegistry& types) {
    types.Add<CurrencyTakeRequirementView, RequireInventoryItemView>();
    types.Add<AddCond_HasInventoryItem, TCA_ActivateFacility, TCA_Construct>();
    types.Add<AssignTarget_FollowerBuilding, ConstructEffect_Common, ConstructEffect_BombThrown, BigBombView>();
    // ThrowAnimationReciever is nested in the bomb effect and so is named in full here; WindUp
    // adds it to the player at run time if it is not there yet.
    types.Add<ConstructEffect_BombThrown::ThrowAnimationReciever, ConstructEffect_BombThrown::CollisionReciever>();
    types.Add<BuildingDefinition_AirplaneConstruct, AirplaneConstructSiteRenderer, BuildingDefinition_Antenna>();
    types.Add<BuildingDefinition_Appear, BuildingDefinition_Disappear, BuildingDefinition_Bonfire>();
    types.Add<BuildingDefinition_Bridge, BuildingDefinition_Sleigh>();
}

} // namespace Borvale
