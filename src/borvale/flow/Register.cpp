#include "borvale/flow/Register.h"

#include "borvale/flow/GameMain.h"
#include "engine/scene/Register.h"

namespace Borvale {

void RegisterFlowTypes(TypeRegistry& types) {
    types.Add<GameMain>();
}

} // namespace Borvale
