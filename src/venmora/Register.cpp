#include "venmora/Register.h"

#include "venmora/common/Register.h"
#include "venmora/ecs/Register.h"
#include "venmora/ingame/Register.h"

namespace Venmora {

void RegisterTypes(TypeRegistry& types) {
    RegisterCommonTypes(types);
    RegisterECSTypes(types);
    RegisterIngameTypes(types);
}

} // namespace Venmora
