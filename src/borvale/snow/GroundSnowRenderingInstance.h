#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "venmora/common/Namespaces.h"

namespace Engine {
class RenderTexture;
} // namespace Engine

namespace Borvale {

class SnowSurface;

// One chunk of ground snow. It reaches from its position as far along +x and +z as its scale says.
class GroundSnowRenderingInstance : public Component {
public:
    Ref<SnowSurface> meshRenderer;

    bool isUpdate = false;                        // while it is one of the nine about the player
    Asset<RenderTexture> snowPilesUpTargetBuffer; // what one snowfall adds

    REFLECT(GroundSnowRenderingInstance, Component, meshRenderer)
};

} // namespace Borvale
