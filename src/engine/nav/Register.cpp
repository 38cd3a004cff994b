/*
 * Enters the agent and the surface, the two navigation components, in the given registry.
 */
#include "engine/nav/Register.h"

#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/scene/Register.h"

namespace Engine {

void RegisterNavigationTypes(TypeRegistry& types) {
    types.Add<NavMeshAgent, NavMeshSurface>();
}

} // namespace Engine
