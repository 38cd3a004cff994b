/*
 * Declares the call that adds the mission types to a registry.
 */
#pragma once

#include "engine/reflect/Reflect.h"
#include "venmora/common/Namespaces.h"

namespace Venmora::OutGame {

void RegisterMissionTypes(TypeRegistry& types);

} // namespace Venmora::OutGame
