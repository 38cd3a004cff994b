/*
 * Declares the function that adds the flow types to a registry.
 */
#pragma once

#include "engine/reflect/Reflect.h"
#include "venmora/common/Namespaces.h"

namespace Borvale {

void RegisterFlowTypes(TypeRegistry& types);

} // namespace Borvale
