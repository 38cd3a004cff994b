#pragma once

#include "venmora/ecs/system/AGameSystem.h"
#include "venmora/ecs/system/ISystemUseUI.h"

namespace Venmora::Ingame {

// Applies damage and healing, shows the bar of a character that is hurt, and sees to its death.
class HitpointSystem : public AGameSystem,
                       public IUpdateSystem,
                       public ILateUpdateSystem,
                       public ISystemUseUI<DamageTextUI, HitPointBarUI> {
public:
    HitpointSystem();

    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;
    void OnLateUpdate(float deltaTime) override;

private:
    void OnSpawnedEntity(Entity& entity);
    void FillDamageTextPool();

    void OnDamage(const std::vector<HitpointComponent*>& targets, int amount, bool isCritical);
    void Hurt(HitpointComponent& target, int amount);
    void Die(HitpointComponent& target);

    void PrepareBar(HitpointComponent& character);
    Routine DrainBar(HitpointComponent& character);
    void PoolBar(HitpointComponent& character);

    Ref<Camera> mainCamera;
};

} // namespace Venmora::Ingame
