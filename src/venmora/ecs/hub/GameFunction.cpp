/*
 * Gives both spawn providers a default on construction, and keeps the pause nowhere but in the
 * engine's time scale.
 */
#include "venmora/ecs/hub/GameFunction.h"

#include "engine/base/Time.h"
#include "venmora/ecs/entity/EntityComponent.h"

namespace Venmora::ECS {

GameFunction::GameFunction() {
    onSpawnEntityFromPool.Provide(&DefaultSpawnEntity);
    onSpawnGameObjectFromPool.Provide(&DefaultSpawnGameObject);
}

Entity& GameFunction::DefaultSpawnEntity(const Template<EntityComponent>& source) {
    return Instantiate(source).ToEntity();
}

GameObject& GameFunction::DefaultSpawnGameObject(const Template<>& source, Transform* parent) {
    return Instantiate(source, parent);
}

void GameFunction::Pause(bool shouldPause) const {
    // Pauses are not counted: after two calls with true, a single false resumes at scale 1.
    Time::SetScale(shouldPause ? 0 : 1);
}

bool GameFunction::isPause() const {
    return Time::Scale() == 0;
}

} // namespace Venmora::ECS
