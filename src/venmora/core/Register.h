/*
 * Declares the one call that adds the core's classes to a type registry.
 */
#pragma once

#include "engine/reflect/Reflect.h"
#include "venmora/common/Namespaces.h"

namespace Venmora {

void RegisterCoreTypes(TypeRegistry& types);

} // namespace Venmora
