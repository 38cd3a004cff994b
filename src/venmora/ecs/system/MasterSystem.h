#pragma once

#include "venmora/ecs/system/AGameSystem.h"

namespace Venmora::ECS {

class Canvases;

// Sets up the systems of a scene and runs their phases. The order of its list is the order of every phase and of every
// event's handlers. What a system throws ends that pass.
class MasterSystem : public Tracked, public IUpdateSystem, public IUpdateFixedTimeSystem, public ILateUpdateSystem {
public:
    using Systems = std::vector<std::shared_ptr<AGameSystem>>;

    MasterSystem(GameStat& gameStat, Systems systems) : MasterSystem(gameStat, nullptr, std::move(systems)) {}
    MasterSystem(GameStat& gameStat, const Canvases* canvases, Systems systems);

    // The pre-update, the update and the post-update.
    void OnUpdate(float deltaTime) override;
    void OnUpdateFixedTime(float fixedDeltaTime) override;
    void OnFixedUpdate(float fixedDeltaTime);
    void OnLateUpdate(float deltaTime) override;

    // These change the list and the update phase only: an added system is not set up, and a removed one keeps its
    // subscriptions and its other phases.
    void AddSystem(std::shared_ptr<AGameSystem> system);
    void RemoveSystem(const AGameSystem& system);
    void RemoveSystem(const std::vector<const AGameSystem*>& targets);

    // Tells every system that it is over, and lets go of the hub. No phase does anything afterwards.
    void Destructor();

    // Replacing the hub here does not change the one that the systems hold.
    std::shared_ptr<GameEvent> gameEvent = std::make_shared<GameEvent>();
    std::shared_ptr<GameFunction> gameFunction = std::make_shared<GameFunction>();
    EntityManager entityManager{*gameEvent};
    GameStat& gameStat;

private:
    struct Phases {
        std::vector<IPreUpdateSystem*> preUpdate;
        std::vector<IUpdateSystem*> update;
        std::vector<IPostUpdateSystem*> postUpdate;
        std::vector<IUpdateFixedTimeSystem*> updateFixedTime;
        std::vector<IFixedUpdateSystem*> fixedUpdate;
        std::vector<ILateUpdateSystem*> lateUpdate;
    };

    void Connect(AGameSystem& system, const Canvases* canvases);

    Systems systems;
    Systems removedSystems;
    Phases phases;
};

} // namespace Venmora::ECS
