#pragma once

#include "engine/reflect/Reflect.h"
#include "venmora/common/Namespaces.h"

namespace Venmora {

// Registers the whole framework. The save file lists its records in the order of their registration, so a game that
// wants its own first adds it before this call.
void RegisterTypes(TypeRegistry& types);

} // namespace Venmora
