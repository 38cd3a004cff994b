/*
 * Declares the single call that registers the debugger's classes.
 */
#pragma once

#include "engine/reflect/Reflect.h"
#include "venmora/common/Namespaces.h"

namespace Venmora {

void RegisterDebuggerTypes(TypeRegistry& types);

} // namespace Venmora
