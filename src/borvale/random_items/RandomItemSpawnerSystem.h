#pragma once

#include "venmora/ecs/system/AGameSystem.h"

namespace Borvale {

// Now and then leaves a present where a block was broken.
class RandomItemSpawnerSystem : public AGameSystem {
public:
    static constexpr float SPAWN_INTERVAL = 600;
    static constexpr float SPAWN_OFFSET_Y = 0.75f;

    void SetupEvents() override;

private:
    void OnCompletedHarvest(const HarvestableComponent& block,
                            const std::vector<HarvesterComponent*>& harvesters) const;
    void SpawnRandomItem(const Vector3& position) const;
};

} // namespace Borvale
