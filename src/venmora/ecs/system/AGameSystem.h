#pragma once

#include "venmora/ecs/hub/GameEvent.h"
#include "venmora/ecs/hub/GameFunction.h"
#include "venmora/ecs/hub/GameStat.h"
#include "venmora/ecs/system/EntityManager.h"
#include "venmora/ecs/system/Phases.h"

namespace Venmora::ECS {

// Base of one rule of the game. A system subscribes to the hub in SetupEvents, implements the phases it needs, and
// takes whatever else it depends on as constructor arguments. Plug-ins reach the world through the system that calls
// them.
class AGameSystem : public Tracked {
public:
    virtual void SetupEvents() {}
    virtual void OnDestroy() {}

    // All set before any system's SetupEvents.
    std::shared_ptr<GameEvent> gameEvent;
    std::shared_ptr<GameFunction> gameFunction;
    EntityManager* entityManager = nullptr;
    GameStat* gameStat = nullptr;
};

} // namespace Venmora::ECS
