/*
 * Hands the debug commands and the status display to the type registry in one call, so a new class
 * has to be listed here too.
 */
#include "borvale/debug/Register.h"

#include "borvale/debug/DebugCommands.h"
#include "engine/scene/Register.h"

namespace Borvale {

void RegisterDebugTypes(TypeRegistry& types) {
    using namespace Debugging;
    types.Add<DebugPoweredTNT, ForceClearQuest, AddAllCurrency, AddTNT, ChangeTimeScale, ImmediatelySpawnRandomItem,
              ToggleInventoryView>();
    types.Add<DebugStatus_PlayTime>();
}

} // namespace Borvale
