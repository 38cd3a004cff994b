/*
 * Registers the save asset, which is itself an ISaveData, and the component that saves it
 * periodically.
 */
#include "venmora/core/save/Register.h"

#include "engine/scene/Register.h"
#include "venmora/core/save/RecordSerializer.h"
#include "venmora/core/save/RegularySaver.h"

namespace Venmora {

void RegisterSaveTypes(TypeRegistry& types) {
    types.Add<SaveData, RegularySaver>();
}

} // namespace Venmora
