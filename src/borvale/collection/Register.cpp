/*
 * Adds the collection's data assets, buffs and interface components to the type registry.
 */
#include "borvale/collection/Register.h"

#include "borvale/collection/CollectionBuffs.h"
#include "borvale/collection/CollectionCanvas.h"
#include "borvale/collection/CollectionDetailPanel.h"
#include "borvale/collection/CollectionItem.h"
#include "borvale/collection/CollectionItemButton.h"
#include "borvale/collection/CollectionPanel.h"
#include "borvale/collection/NewCollectionPanel.h"
#include "engine/scene/Register.h"

namespace Borvale {

void RegisterCollectionTypes(TypeRegistry& types) {
    types.Add<CollectionDatabase, CollectionItem>();
    // Only the buffs that implement ApplyBuff are listed, not the bases they share. A new kind of
    // buff needs its own entry here.
    types.Add<CollectionBuff_PlayerMoveSpeed, CollectionBuff_ToolPower, CollectionBuff_ToolSpeed>();
    types.Add<CollectionCanvas, CollectionDetailPanel, CollectionItemButton, CollectionPanel, NewCollectionPanel>();
}

} // namespace Borvale
