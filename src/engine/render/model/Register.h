/*
 * Declares the call that adds the model types to a registry.
 */
#pragma once

namespace Engine {

class TypeRegistry;

void RegisterModelTypes(TypeRegistry& types);

} // namespace Engine
