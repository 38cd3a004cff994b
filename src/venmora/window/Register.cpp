/*
 * Adds the canvas, its settings, the utility and the two finished windows to the registry. AWindow
 * and AWindowOf are left out, being bases for derivation only.
 */
#include "venmora/window/Register.h"

#include "engine/scene/Register.h"
#include "venmora/window/CommonWindowCanvas.h"
#include "venmora/window/CommonWindowSettings.h"
#include "venmora/window/CommonWindowUtility.h"
#include "venmora/window/CommonWindows.h"

namespace Venmora {

void RegisterWindowTypes(TypeRegistry& types) {
    types
        .Add<CommonWindowCanvas, CommonWindowSettings, CommonWindowUtility, CommonMessageWindow, ErrorOccuringWindow>();
}

} // namespace Venmora
