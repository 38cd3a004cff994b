#pragma once

#include "venmora/ecs/system/AGameSystem.h"

#include <unordered_map>

namespace Venmora::ECS {

// Serves onSpawnEntityFromPool with reused entities, and deactivates the object of every entity that is removed. An
// inactive object is what marks a pooled entity as free; it comes back with its components as they were left.
class PoolSystem : public AGameSystem {
public:
    void SetupEvents() override;

private:
    struct Pool {
        Template<EntityComponent> source; // keeps the key alive
        std::vector<Ref<EntityComponent>> copies;
    };

    Entity& Spawn(const Template<EntityComponent>& source);

    std::unordered_map<const GameObject*, Pool> pool; // by the template's root
};

} // namespace Venmora::ECS
