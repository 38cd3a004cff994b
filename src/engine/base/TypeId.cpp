#include "engine/base/TypeId.h"

#include "engine/base/Error.h"

namespace Engine {

void FailEmpty(TypeId type) {
    Fail("Used a {} that is missing or has been destroyed", type->name);
}

} // namespace Engine
