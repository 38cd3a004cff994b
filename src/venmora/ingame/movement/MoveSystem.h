#pragma once

#include "venmora/ecs/system/AGameSystem.h"

namespace Venmora::Ingame {

// Drives every walking body along its direction: it gathers speed, turns to face its way, and stops at once.
class MoveSystem : public AGameSystem, public IUpdateSystem {
public:
    void OnUpdate(float deltaTime) override;
};

} // namespace Venmora::Ingame
