#pragma once

#include "venmora/ecs/system/AGameSystem.h"

namespace Borvale {

class BV_ResourceData;

// Grows and thaws the ice on the characters whose death is to freeze. It must hear of damage after it has been applied.
class PickledInIceSystem : public AGameSystem {
public:
    explicit PickledInIceSystem(Asset<BV_ResourceData> resourceData) : resourceData(std::move(resourceData)) {}

    void SetupEvents() override;

private:
    void OnSpawnedEntity(Entity& entity) const;
    void OnDamage(const std::vector<HitpointComponent*>& targets, int damage, bool isCritical) const;
    void BurstAbove(const Entity& character) const;

    Asset<BV_ResourceData> resourceData;
};

} // namespace Borvale
