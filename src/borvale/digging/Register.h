/*
 * Declares the one call that registers the digging types.
 */
#pragma once

#include "engine/reflect/Reflect.h"
#include "venmora/common/Namespaces.h"

namespace Borvale {

void RegisterDiggingTypes(TypeRegistry& types);

} // namespace Borvale
