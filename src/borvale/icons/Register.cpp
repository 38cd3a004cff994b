/*
 * Registers IconCreator; the extra headers complete the types its own header only
 * forward-declares.
 */
#include "borvale/icons/Register.h"

#include "borvale/icons/IconCreator.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Register.h"

namespace Borvale {

void RegisterIconsTypes(TypeRegistry& types) {
    types.Add<IconCreator>();
}

} // namespace Borvale
