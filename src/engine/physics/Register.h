/*
 * Declares the registration of the physics types; a forward declaration of the registry is enough
 * for a reference.
 */
#pragma once

namespace Engine {

class TypeRegistry;

void RegisterPhysicsTypes(TypeRegistry& types);

} // namespace Engine
