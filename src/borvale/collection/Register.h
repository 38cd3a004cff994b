/*
 * Declares the call that registers the collection types.
 */
#pragma once

#include "engine/reflect/Reflect.h"
#include "venmora/common/Namespaces.h"

namespace Borvale {

void RegisterCollectionTypes(TypeRegistry& types);

} // namespace Borvale
