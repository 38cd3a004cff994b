/*
 * Adds the freezing death effect, the frost canvas and the ice effect to the type registry in one
 * call.
 */
#include "borvale/cold/Register.h"

#include "borvale/cold/DE_PickledInIce.h"
#include "borvale/cold/FreezeVignateCanvas.h"
#include "borvale/cold/PickledInIceEffect.h"
#include "engine/scene/Register.h"

namespace Borvale {

void RegisterColdTypes(TypeRegistry& types) {
    types.Add<DE_PickledInIce, FreezeVignateCanvas, PickledInIceEffect>();
}

} // namespace Borvale
