#pragma once

#include "venmora/ecs/system/AGameSystem.h"

namespace Venmora::Ingame {

// Has attackers hurt whom they touch, all at once, and then pause for their interval.
class BodyAttackSystem : public AGameSystem, public IUpdateSystem {
public:
    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

private:
    void SetUp(AttackerComponent& attacker);
    void Attack(AttackerComponent& attacker);
};

} // namespace Venmora::Ingame
