#pragma once

#include "engine/physics/Collider.h"
#include "venmora/ecs/system/AGameSystem.h"

namespace Borvale {

class BorvaleSaveData;
struct FreezeTargetComponent;
struct WarmPlaceComponent;

// Melts the snow blocks that a warm place reaches, and warms and heals whoever has a collider inside one.
class WarmPlaceSystem : public AGameSystem, public IUpdateSystem, public IFixedUpdateSystem {
public:
    WarmPlaceSystem(std::shared_ptr<BorvaleSaveData> borvaleSaveData, Asset<HarvestableData> blockType_Snow)
        : borvaleSaveData(std::move(borvaleSaveData)), blockType_Snow(std::move(blockType_Snow)) {}

    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;
    void OnFixedUpdate(float fixedDeltaTime) override;

private:
    // One collider of a target inside one place.
    struct Stay {
        // True once either collider has been switched off, which reports no exit.
        bool HasLapsed() const;

        WarmPlaceComponent* place;
        FreezeTargetComponent* target;
        Ref<Collider> collider;
        ColliderId colliderId;
        ColliderId triggerId;
    };

    void OnSpawnedEntity(Entity& entity);
    void OnTriggerEnter(Entity& place, Collider& other);
    void OnTriggerExit(const Entity& place, const Collider& other);
    void MeltIfSnow(HarvestableComponent& block) const;
    void BeginStay(WarmPlaceComponent& place, FreezeTargetComponent& target, Collider& collider);
    void EndStays(const std::function<bool(const Stay&)>& isOver);

    std::shared_ptr<BorvaleSaveData> borvaleSaveData;
    Asset<HarvestableData> blockType_Snow;
    std::vector<Stay> stays;
};

} // namespace Borvale
