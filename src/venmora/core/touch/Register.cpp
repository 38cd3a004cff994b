/*
 * Adds TouchUtility to the type registry that the caller hands in.
 */
#include "venmora/core/touch/Register.h"

#include "engine/scene/Register.h"
#include "venmora/core/touch/TouchUtility.h"

namespace Venmora {

void RegisterTouchTypes(TypeRegistry& types) {
    types.Add<TouchUtility>();
}

} // namespace Venmora
