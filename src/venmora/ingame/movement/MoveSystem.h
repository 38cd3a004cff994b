#pragma once

#include "venmora/ecs/system/AGameSystem.h"
#include "venmora/ingame/movement/MoveComponent.h"

namespace Venmora::Ingame {

// Brings a body to rest where it stands: no wanted direction, no speed, and no velocity on its rigid body.
void StopMoving(MoveComponent& move);

// Drives every walking body along its direction: it gathers speed, turns to face its way, and stops at once.
class MoveSystem : public AGameSystem, public IUpdateSystem {
public:
    void OnUpdate(float deltaTime) override;
};

} // namespace Venmora::Ingame
