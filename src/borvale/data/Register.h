/*
 * Declares the function that hands Borvale's data types to a TypeRegistry.
 */
#pragma once

#include "engine/reflect/Reflect.h"
#include "venmora/common/Namespaces.h"

namespace Borvale {

void RegisterDataTypes(TypeRegistry& types);

} // namespace Borvale
