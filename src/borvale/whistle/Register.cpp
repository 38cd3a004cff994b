/*
 * Adds the arrow and the canvas of the whistle button to the given type registry.
 */
#include "borvale/whistle/Register.h"

#include "borvale/whistle/AssignArrow.h"
#include "borvale/whistle/ComeHereCanvas.h"
#include "engine/scene/Register.h"

namespace Borvale {

void RegisterWhistleTypes(TypeRegistry& types) {
    types.Add<AssignArrow, ComeHereCanvas>();
}

} // namespace Borvale
