#include "venmora/Register.h"

#include "venmora/common/Register.h"

namespace Venmora {

void RegisterTypes(TypeRegistry& types) {
    RegisterCommonTypes(types);
}

} // namespace Venmora
