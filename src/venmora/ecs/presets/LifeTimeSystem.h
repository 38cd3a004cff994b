#pragma once

#include "venmora/ecs/system/AGameSystem.h"

namespace Venmora::ECS {

// Removes the entities whose lifetime has run out.
class LifeTimeSystem : public AGameSystem, public IUpdateSystem {
public:
    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;
};

} // namespace Venmora::ECS
