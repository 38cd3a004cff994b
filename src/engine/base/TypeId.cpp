/*
 * Reports the use of an empty handle, naming its type.
 */
#include "engine/base/TypeId.h"

#include "engine/base/Error.h"

namespace Engine {

void FailEmpty(TypeId type) {
    Fail("Used {}, which is missing or has been destroyed", type->name);
}

} // namespace Engine
