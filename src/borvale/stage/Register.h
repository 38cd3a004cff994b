/*
 * Declares the call that registers the stage's types.
 */
#pragma once

#include "engine/reflect/Reflect.h"
#include "venmora/common/Namespaces.h"

namespace Borvale {

void RegisterStageTypes(TypeRegistry& types);

} // namespace Borvale
