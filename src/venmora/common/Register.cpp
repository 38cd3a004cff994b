#include "venmora/common/Register.h"

#include "engine/scene/Register.h"

namespace Venmora {

void RegisterCommonTypes(TypeRegistry& types) {
    types.Add<>();
}

} // namespace Venmora
