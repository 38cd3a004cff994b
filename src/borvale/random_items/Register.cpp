/*
 * Adds the random item types to the registry: the asset and its grants, the field components, and
 * the canvas with its views. Only concrete classes are listed; the abstract grant and view bases
 * are not.
 */
#include "borvale/random_items/Register.h"

#include "borvale/random_items/ClaimViews.h"
#include "borvale/random_items/Grants.h"
#include "borvale/random_items/RandomItemAnimator.h"
#include "borvale/random_items/RandomItemCanvas.h"
#include "borvale/random_items/RandomItemComponent.h"
#include "engine/scene/Register.h"

namespace Borvale {

void RegisterRandomItemsTypes(TypeRegistry& types) {
    types.Add<RandomItem, RIAttr_Currency, RIAttr_InventoryItem, RIAttr_InstantUpgrade>();
    types.Add<RandomItemComponent, RandomItemGroup, RandomItemAnimator>();
    types.Add<RandomItemCanvas, RandomItemClaimView_Item, RandomItemClaimView_InstantUpgrade>();
}

} // namespace Borvale
