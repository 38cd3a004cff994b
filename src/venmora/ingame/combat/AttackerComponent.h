#pragma once

#include "venmora/ecs/entity/ComponentGroup.h"
#include "venmora/ecs/hub/Forward.h"

namespace Venmora::Ingame {

struct AttackStatus {
    int power = 0;
    float criticalRate = 0;  // from 0 to 1
    float criticalPower = 0; // multiplies the power of a critical hit

    REFLECT(AttackStatus, (), power, criticalRate, criticalPower)
};

// Hurts the characters of another tag that its collider touches.
struct AttackerComponent : IComponent {
    AttackStatus attackStatus;
    Ref<Collider> attackCollider;
    Ref<TriggerEnterHandler> listener;
    float attackInterval = 1;
    bool autoColliderActivate = true; // false leaves it to others to switch the collider on

    bool isAttackOnFrame = false;
    std::vector<HitpointComponent*> targetHitPointComponent; // touched since the last attack
    float attackIntervalTimer = 0;

    REFLECT(AttackerComponent, IComponent, attackStatus, attackCollider, listener, attackInterval, autoColliderActivate)
};

struct BodyAttackerGroup : ComponentGroup<BodyAttackerGroup, AttackerComponent> {};

} // namespace Venmora::Ingame
