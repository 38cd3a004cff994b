/*
 * Adds the converter's canvas and its work place panel to the type registry.
 */
#include "borvale/converter/Register.h"

#include "borvale/converter/ResourceAutoGeneratingPanel.h"
#include "borvale/converter/ResourceConverterCanvas.h"
#include "engine/scene/Register.h"

namespace Borvale {

void RegisterConverterTypes(TypeRegistry& types) {
    types.Add<ResourceAutoGeneratingPanel, ResourceConverterCanvas>();
}

} // namespace Borvale
