#pragma once

#include "venmora/core/HapticsUtility.h"
#include "venmora/ecs/system/AGameSystem.h"

namespace Venmora::ECS {

// Serves onVibrate straight from the device, for a game that has no setting to turn vibration off.
class HapticsSystem : public AGameSystem {
public:
    void SetupEvents() override { gameEvent->onVibrate.Provide(this, &HapticsSystem::Vibrate); }

    void Vibrate(HapticsType type) const { HapticsUtility().Vibrate(type); }
};

} // namespace Venmora::ECS
