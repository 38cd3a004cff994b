/*
 * Makes the game's data types known to the type registry, in one pass grouped by kind: save data,
 * components, entity groups, assets and views. Nothing is kept here; the registry passed in is the
 * only thing that changes.
 */
#include "borvale/data/Register.h"

#include "borvale/data/assets/BV_ResourceData.h"
#include "borvale/data/assets/FastTravelPairPreset.h"
#include "borvale/data/assets/Items.h"
#include "borvale/data/assets/SoundDefinition.h"
#include "borvale/data/assets/TakeRequirementDefinition.h"
#include "borvale/data/components/BuildingComponent.h"
#include "borvale/data/components/CanvasOpenFieldComponent.h"
#include "borvale/data/components/CurrencyTakePointComponent.h"
#include "borvale/data/components/ExplosiveComponent.h"
#include "borvale/data/components/FastTravelPointComponent.h"
#include "borvale/data/components/FieldItemComponent.h"
#include "borvale/data/components/FreezeTargetComponent.h"
#include "borvale/data/components/GridSnappingComponent.h"
#include "borvale/data/components/GroundSnowMelterComponent.h"
#include "borvale/data/components/ResourceConverterComponent.h"
#include "borvale/data/components/SealedInBlockTargetComponent.h"
#include "borvale/data/components/ToolUserComponent.h"
#include "borvale/data/components/TreasureBoxComponent.h"
#include "borvale/data/components/WarmPlaceComponent.h"
#include "borvale/data/save/BorvaleSaveData.h"
#include "borvale/data/views/FocusTag.h"
#include "borvale/data/views/LocateViewTarget.h"
#include "borvale/data/views/MiningToolView.h"
#include "borvale/data/views/RequireCurrencyView.h"
#include "borvale/data/views/SleighRenderer.h"
#include "engine/scene/Register.h"

namespace Borvale {

// A new type joins the call of its own kind, and its header joins the includes above.
void RegisterDataTypes(TypeRegistry& types) {
    types.Add<BorvaleSaveData>();
    types.Add<BuildingComponent, CanvasOpenFieldComponent, CurrencyTakePointComponent, ExplosiveComponent,
              FastTravelPointComponent, FieldItemComponent, FreezeTargetComponent, GridSnappingComponent,
              GroundSnowMelterComponent, ResourceConverterComponent, SealedInBlockTargetComponent, ToolUserComponent,
              TreasureBoxComponent, WarmPlaceComponent>();
    // Groups are types too, used as keys for entity lookups: PartnerOf, for one, searches through
    // FastTravelPointGroup.
    types.Add<BVBlockGroup, ConstructionGroup, CurrencyTakePointGroup, FastTravelPointGroup, FieldItemGroup,
              FreezeTargetGroup, GroundSnowMelterGroup, ResourceConverterGroup, SealedEntityInBlockGroup, ToolUserGroup,
              TreasureBoxGroup, WarmPlaceGroup>();
    // FieldInventoryItem and UpgradableInventoryItem are not in this list; they come in only as
    // bases of the item classes named here. Nested structs with a REFLECT of their own, such as
    // SoundDefinition::SettingsDef, are not listed either.
    types.Add<BV_ResourceData, FastTravelPairPreset, FieldCollectCurrency, FieldCollectInventoryItem,
              InventoryModel_Tool, SoundDefinition, StageCurrencyTakeDatabase, TakeRequirementDefinition>();
    types.Add<FocusTag, LocateViewTarget, MiningToolView, RequireCurrencyView, SleighRenderer>();
}

} // namespace Borvale
