/*
 * Declares the function that registers the whistle's component types.
 */
#pragma once

#include "engine/reflect/Reflect.h"
#include "venmora/common/Namespaces.h"

namespace Borvale {

void RegisterWhistleTypes(TypeRegistry& types);

} // namespace Borvale
