/*
 * Adds the debug screens, the debug menu's commands and widgets and the remote loading classes to
 * the type registry in one call.
 */
#include "venmora/debugger/Register.h"

#include "engine/scene/Register.h"
#include "venmora/debugger/DebugCommandUI.h"
#include "venmora/debugger/DebugMenuWidgets.h"
#include "venmora/debugger/DebugSystem.h"
#include "venmora/debugger/DebugUI.h"
#include "venmora/debugger/ErrorHandlingUI.h"
#include "venmora/debugger/GameStatusUI.h"
#include "venmora/debugger/remote/DebugAccess.h"
#include "venmora/debugger/remote/MasterDataRemoteLoader.h"

namespace Venmora {

void RegisterDebuggerTypes(TypeRegistry& types) {
    types.Add<DebugSettings, DebugSystem, DebugUI, DebugModeEntryUI>();
    // ToggleGameStop gets its button from this entry alone, so a new command has to be registered
    // too.
    types.Add<DebugCommandUI, DebugMenuButton, DebugMenuToggle, DebugMenuIntegerField, IDebugCommand_ValueFloat,
              ToggleGameStop>();
    types.Add<ErrorHandlingUI, ErrorTopicButton, StackTraceConfirmWindow, GameStatusUI, GameStatusElementRoot>();
    // A remote load method needs its own registration before MasterDataRemoteLoader can find it by
    // name.
    types.Add<DebugAccess, RemoteLoadSettings, MasterDataRemoteLoader>();
}

} // namespace Venmora
