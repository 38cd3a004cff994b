/*
 * Passes the engine's update, fixed update and late update on to the master system, with the
 * fixed-time pass directly after the update pass of the same frame.
 */
#include "venmora/ecs/system/GameMainUpdater.h"

#include "engine/base/Time.h"
#include "venmora/ecs/system/MasterSystem.h"

namespace Venmora::ECS {

void GameMainUpdater::Update() {
    if (!masterSystem) return;
    masterSystem->OnUpdate(Time::DeltaTime());
    masterSystem->OnUpdateFixedTime(Time::FixedDeltaTime());
}

void GameMainUpdater::FixedUpdate() {
    if (masterSystem) masterSystem->OnFixedUpdate(Time::FixedDeltaTime());
}

void GameMainUpdater::LateUpdate() {
    if (masterSystem) masterSystem->OnLateUpdate(Time::DeltaTime());
}

} // namespace Venmora::ECS
