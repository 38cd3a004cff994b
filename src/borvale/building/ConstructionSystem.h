#pragma once

#include "borvale/data/save/BorvaleSaveData.h"
#include "venmora/ecs/system/AGameSystem.h"

namespace Borvale {

class IBuildingDef_Effectable;

// Owns the levels of the buildings: restores them, saves them and plays the show with which one rises. It also hides a
// covered building for as long as blocks stand on it.
class ConstructionSystem : public AGameSystem, public IUpdateSystem {
public:
    explicit ConstructionSystem(std::shared_ptr<BorvaleSaveData> record) : record(std::move(record)) {}

    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

private:
    void OnSpawnedEntity(Entity& entity);
    void LoadSaveData(BuildingComponent& building);
    void OnConstruct(BuildingComponent& building, int newLevel);
    void SetLevel(BuildingComponent& building, int level);
    // Null for a kind that runs its own build effect.
    Routine ConstructIE(BuildingComponent& building, IBuildingDef_Effectable* effectable);
    // Null before the building has first spawned.
    BorvaleSaveData::ConstructData* FindSaveData(const BuildingComponent& building) const;

    void OnRemovedHarvestable(const Entity& entity) const;

    std::shared_ptr<BorvaleSaveData> record;
};

} // namespace Borvale
