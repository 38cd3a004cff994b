/*
 * Declares the call that adds the terrain types to a registry.
 */
#pragma once

namespace Engine {

class TypeRegistry;

void RegisterTerrainTypes(TypeRegistry& types);

} // namespace Engine
