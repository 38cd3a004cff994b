#pragma once

#include "engine/base/Math.h"
#include "venmora/ecs/entity/ComponentGroup.h"
#include "venmora/ecs/hub/Forward.h"

namespace Borvale {

// Where on the stage a block stands, and so its key in the save.
struct GridSnappingComponent : IComponent {
    static constexpr int BlockLayer = 0;
    static constexpr int SnowLayer = 1;

    Vector3Int position; // line, cell, layer

    REFLECT(GridSnappingComponent, IComponent, position)
};

struct BVBlockGroup : ComponentGroup<BVBlockGroup, GridSnappingComponent, HarvestableComponent, AssignTargetComponent> {
};

} // namespace Borvale
