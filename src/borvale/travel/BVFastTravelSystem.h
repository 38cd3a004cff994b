#pragma once

#include "engine/base/Task.h"
#include "venmora/ecs/hub/Forward.h"
#include "venmora/ecs/system/AGameSystem.h"
#include "venmora/ecs/system/ISystemUseUI.h"
#include "venmora/ecs/system/Phases.h"

namespace Borvale {

class SleighRenderer;

// Carries a player who stands still at a sleigh to the other end of its pair.
class BVFastTravelSystem : public AGameSystem,
                           public IUpdateSystem,
                           public ILateUpdateSystem,
                           public ISystemUseUI<FastTravelCanvas> {
public:
    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;
    void OnLateUpdate(float deltaTime) override;

private:
    void OnPreloadedGame();
    void OnSpawnedEntity(Entity& entity);
    void OnFastTravelPointEnter(Entity& entity, Collider& other);
    void OnFastTravelPointExit(Entity& entity, Collider& other);
    void ShowChargeIcon(bool isShown) const;

    // The trip and its stages, in SleighTrip.cpp.
    Routine FastTravelEffectIE(FastTravelPointComponent& travelingPoint);
    Routine Board(SleighRenderer& sleigh) const;
    Routine DriveOff(SleighRenderer& sleigh) const;
    Routine CrossOver(SleighRenderer& from, SleighRenderer& to, float groundHeight) const;
    Routine DriveIn(SleighRenderer& sleigh) const;
    Routine GetUp(SleighRenderer& sleigh) const;
    void BringFollowers() const;
    void SetCameraFollowing(bool isFollowing) const;

    Entity* player = nullptr; // from preloading on
    FastTravelPointComponent* currentStayingPoint = nullptr;
};

} // namespace Borvale
