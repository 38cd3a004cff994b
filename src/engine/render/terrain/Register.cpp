/*
 * Adds the height field, the land that draws it and the water to a type registry.
 */
#include "engine/render/terrain/Register.h"

#include "engine/render/terrain/Terrain.h"
#include "engine/render/terrain/TerrainData.h"
#include "engine/render/terrain/Water.h"
#include "engine/scene/Register.h"

namespace Engine {

void RegisterTerrainTypes(TypeRegistry& types) {
    types.Add<TerrainData, Terrain, Water>();
}

} // namespace Engine
