#pragma once

#include "venmora/ecs/system/AGameSystem.h"
#include "venmora/ecs/system/Phases.h"

namespace Borvale {

// Has every figure run as fast as it moves, and a minion jump for joy when it joins.
class HumanRenderingSystem : public AGameSystem, public IUpdateSystem {
public:
    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;
};

} // namespace Borvale
