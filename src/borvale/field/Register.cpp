/*
 * Registers the pick-up view and the three ways of releasing a sealed object.
 */
#include "borvale/field/Register.h"

#include "borvale/field/FieldItemView.h"
#include "borvale/field/Releases.h"
#include "engine/scene/Register.h"

namespace Borvale {

void RegisterFieldTypes(TypeRegistry& types) {
    types.Add<FieldItemView, RSE_FieldItem, RSE_Minion, RSE_Screw>();
}

} // namespace Borvale
