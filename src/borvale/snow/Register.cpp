/*
 * Adds the three component types of the ground snow, the surface, the chunk and the post process,
 * to the type registry.
 */
#include "borvale/snow/Register.h"

#include "borvale/snow/CustomPostProcess.h"
#include "borvale/snow/GroundSnowRenderingInstance.h"
#include "borvale/snow/SnowSurface.h"
#include "engine/render/Material.h"
#include "engine/scene/Register.h"

namespace Borvale {

void RegisterSnowTypes(TypeRegistry& types) {
    types.Add<SnowSurface, GroundSnowRenderingInstance, CustomPostProcess>();
}

} // namespace Borvale
