/*
 * Declares the call that adds the UI components to a registry.
 */
#pragma once

namespace Engine {

class TypeRegistry;

void RegisterUITypes(TypeRegistry& types);

} // namespace Engine
