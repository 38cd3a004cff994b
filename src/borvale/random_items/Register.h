/*
 * Declares the call that registers the random item types.
 */
#pragma once

#include "engine/reflect/Reflect.h"
#include "venmora/common/Namespaces.h"

namespace Borvale {

void RegisterRandomItemsTypes(TypeRegistry& types);

} // namespace Borvale
