/*
 * Adds Model to the type registry it is given, nothing more.
 */
#include "engine/render/model/Register.h"

#include "engine/render/model/Model.h"
#include "engine/scene/Register.h"

namespace Engine {

void RegisterModelTypes(TypeRegistry& types) {
    types.Add<Model>();
}

} // namespace Engine
