#pragma once

#include "venmora/ecs/system/AGameSystem.h"

namespace Borvale {

class BorvaleSaveData;

// Releases what is sealed in a block when that block is dug or melted away, once, and saves that it has.
class SealedEntityInBlockSystem : public AGameSystem {
public:
    explicit SealedEntityInBlockSystem(std::shared_ptr<BorvaleSaveData> borvaleSaveData)
        : borvaleSaveData(std::move(borvaleSaveData)) {}

    void SetupEvents() override;

private:
    void OnSpawnedEntity(Entity& entity);
    void OnRemovedEntity(const Entity& entity) const;
    void OnGameStart();
    void OnBrokenBlock(const HarvestableComponent& block);
    void ReleaseSealedEntity(SealedInBlockTargetComponent& target);
    // True when the save has it as released, and its way of release has brought that state back.
    bool Restore(SealedInBlockTargetComponent& target);

    std::shared_ptr<BorvaleSaveData> borvaleSaveData;
};

} // namespace Borvale
