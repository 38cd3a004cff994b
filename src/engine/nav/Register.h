/*
 * Declares the call that adds the navigation components to a registry.
 */
#pragma once

namespace Engine {

class TypeRegistry;

void RegisterNavigationTypes(TypeRegistry& types);

} // namespace Engine
