#pragma once

#include "engine/scene/Template.h"
#include "venmora/ecs/hub/Forward.h"
#include "venmora/ecs/system/AGameCanvas.h"

namespace Venmora::Ingame {

// Holds the health bars of the blocks.
class HarvestCanvas : public AGameCanvas {
public:
    Ref<RectTransform> barsRoot;
    Template<CommonBar> barPrefab; // its animator has a state "Hide"

    std::vector<Ref<CommonBar>> barInstancesPool; // the idle ones

    REFLECT(HarvestCanvas, AGameCanvas, barsRoot, barPrefab)
};

} // namespace Venmora::Ingame
