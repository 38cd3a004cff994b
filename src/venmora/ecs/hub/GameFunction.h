#pragma once

#include "engine/base/Provider.h"
#include "engine/scene/Template.h"
#include "venmora/ecs/hub/Forward.h"

namespace Venmora::ECS {

// Spawns objects and pauses the game. Both spawns make a plain copy until a pool takes them over.
class GameFunction {
public:
    GameFunction();

    static Entity& DefaultSpawnEntity(const Template<EntityComponent>& source);
    static GameObject& DefaultSpawnGameObject(const Template<>& source, Transform* parent);

    // Sets the time scale to 0 or to 1.
    void Pause(bool shouldPause) const;
    bool isPause() const;

    // The caller raises onSpawnedEntity once the entity stands where it belongs.
    Provider<Entity&(const Template<EntityComponent>&)> onSpawnEntityFromPool;
    Provider<GameObject&(const Template<>&, Transform* parent)> onSpawnGameObjectFromPool;
};

} // namespace Venmora::ECS
