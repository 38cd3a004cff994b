/*
 * Passes one type registry through the registration function of each group, in a fixed order.
 * Whoever calls RegisterTypes gets all these groups at once.
 */
#include "venmora/Register.h"

#include "venmora/common/Register.h"
#include "venmora/core/Register.h"
#include "venmora/core/records/Register.h"
#include "venmora/core/save/Register.h"
#include "venmora/core/touch/Register.h"
#include "venmora/debugger/Register.h"
#include "venmora/ecs/Register.h"
#include "venmora/ingame/Register.h"
#include "venmora/outgame/item/Register.h"
#include "venmora/outgame/mission/Register.h"
#include "venmora/window/Register.h"

namespace Venmora {

void RegisterTypes(TypeRegistry& types) {
    RegisterCommonTypes(types);
    RegisterSaveTypes(types);
    RegisterCoreTypes(types);
    RegisterTouchTypes(types);
    RegisterWindowTypes(types);
    RegisterDebuggerTypes(types);
    RegisterECSTypes(types);
    RegisterIngameTypes(types);
    RegisterMissionTypes(types);
    // These two bring save records, in the order of the file.
    RegisterItemTypes(types);
    // Stays behind the items: a swap would change the order in which the save records are
    // registered.
    RegisterRecordTypes(types);
}

} // namespace Venmora
