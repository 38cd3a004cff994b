#pragma once

#include "venmora/ecs/system/AGameSystem.h"
#include "venmora/ecs/system/ISystemUseUI.h"

namespace Venmora::Ingame {

// Lets harvesters dig blocks: starts and ends their work, applies their hits, shows the health bars, and removes a
// block whose health is gone. What a kind of block allows and yields is up to its plug-ins.
class HarvestSystem : public AGameSystem,
                      public ISystemUseUI<HarvestCanvas>,
                      public IUpdateSystem,
                      public ILateUpdateSystem {
public:
    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;
    void OnLateUpdate(float deltaTime) override;

private:
    void OnSpawnedEntity(Entity& entity);
    void OnRemovedEntity(Entity& entity);
    void WireHarvester(HarvesterComponent& harvester);
    void OnContactEnter(Entity& entity, Collider& other);
    void OnContactExit(Entity& entity, Collider& other);

    void HarvesterEnter(HarvesterComponent& harvester, HarvestableComponent& block);
    bool CanHarvest(HarvesterComponent& harvester, HarvestableComponent& block);
    void StartHarvest(HarvesterComponent& harvester, HarvestableComponent& block);
    void EndHarvest(HarvesterComponent& harvester, HarvestableComponent& block);
    void EndAllHarvest(HarvestableComponent& block);

    void UpdateBlock(HarvestableComponent& block, float deltaTime);
    // Starts a direct harvester that has come to rest, or ends one that moves. False when neither was due.
    bool StartOrEndByMovement(HarvesterComponent& harvester, HarvestableComponent& block);
    void EndIfOutOfRange(HarvesterComponent& harvester);

    // One hit. True when it broke the block.
    bool Harvest(HarvesterComponent& harvester, HarvestableComponent& block);
    void Complete(HarvesterComponent& harvester, HarvestableComponent& block);
    void HideBar(HarvestableComponent& block);
};

} // namespace Venmora::Ingame
