/*
 * Makes the digging assets, the checks and the callbacks known to the type registry. They are
 * grouped by role, and a new class has to be added to the group that fits it.
 */
#include "borvale/digging/Register.h"

#include "borvale/digging/DestroyVFX_Conifer.h"
#include "borvale/digging/HarvestCallbacks.h"
#include "borvale/digging/HarvestCheckers.h"
#include "borvale/digging/HarvestCurrencyDatabase.h"
#include "engine/scene/Register.h"

namespace Borvale {

void RegisterDiggingTypes(TypeRegistry& types) {
    types.Add<HarvestCurrencyDatabase, DestroyVFX_Conifer>();
    types.Add<CanHarvestChecker_Overlap, CanHarvestChecker_RequireTool>();
    types.Add<HarvestableCB_AutoChangeTool, HarvestableCB_CollectCurrency, HarvestableCB_PlaySFX,
              HarvestableCB_PlayToolsHarvestVFX, HarvestableCB_Vibrate>();
}

} // namespace Borvale
