/*
 * Adds the travel canvas to the type registry.
 */
#include "borvale/travel/Register.h"

#include "borvale/travel/FastTravelCanvas.h"
#include "engine/scene/Register.h"

namespace Borvale {

void RegisterTravelTypes(TypeRegistry& types) {
    types.Add<FastTravelCanvas>();
}

} // namespace Borvale
