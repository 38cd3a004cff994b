/*
 * Adds the stage's types to the type registry in a single call: master data, stage objects and the
 * prop generators.
 */
#include "borvale/stage/Register.h"

#include "borvale/data/assets/FastTravelPairPreset.h"
#include "borvale/data/assets/TakeRequirementDefinition.h"
#include "borvale/stage/BlockMasterData.h"
#include "borvale/stage/BorvaleStageInstance.h"
#include "borvale/stage/BorvaleStageMasterData.h"
#include "borvale/stage/BuildingGenerators.h"
#include "borvale/stage/CellVariety.h"
#include "borvale/stage/PropGenerators.h"
#include "borvale/stage/PropsMasterData.h"
#include "borvale/stage/StageGround.h"
#include "engine/scene/Register.h"

namespace Borvale {

void RegisterStageTypes(TypeRegistry& types) {
    types.Add<BlockMasterData, BorvaleStageMasterData, PropsMasterData>();
    types.Add<BorvaleStageInstance, CellVariety, StageGround>();
    // PropsMasterData refers to its generators through their base class, so the concrete kinds are
    // named here. A new kind has to join this list to be registered.
    types.Add<DynPropGenerate_AxeOnSnow, DynPropGenerate_Bridge, DynPropGenerate_Building,
              DynPropGenerate_FieldInventoryItem, DynPropGenerate_SealedObject, DynPropGenerate_SimpleSpawn,
              DynPropGenerate_Sleigh, DynPropGenerate_TreasureChest>();
}

} // namespace Borvale
