/*
 * Declares the call that adds the item types to a registry.
 */
#pragma once

#include "engine/reflect/Reflect.h"
#include "venmora/common/Namespaces.h"

namespace Venmora {

void RegisterItemTypes(TypeRegistry& types);

} // namespace Venmora
