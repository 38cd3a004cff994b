#pragma once

#include "venmora/ecs/hub/Forward.h"

#include <vector>

namespace Borvale {

// Who and what takes part in the ending.
struct StateOnGameClear {
    BuildingComponent* airPlane = nullptr;
    Entity* playerEntity = nullptr;
    std::vector<Entity*> minions;
};

} // namespace Borvale
