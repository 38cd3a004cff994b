/*
 * Gathers the characters that an attacker's collider touches and hurts them together at the next
 * update. OnTouch only notes the target and raises isAttackOnFrame; Attack then reports the hit,
 * empties the list and switches the collider off. Recover counts out the interval and switches the
 * collider on again for the next round.
 */
#include "venmora/ingame/combat/BodyAttackSystem.h"

#include "engine/base/Random.h"
#include "venmora/ecs/glue/ColliderHandlers.h"
#include "venmora/ingame/combat/AttackerComponent.h"
#include "venmora/ingame/combat/HitpointComponent.h"

namespace Venmora::Ingame {

namespace {

void OnTouch(Entity& entity, Collider& other) {
    auto& attacker = entity.Get<AttackerComponent>();
    auto* target = ComponentBehind<HitpointComponent>(other);
    // Other colliders of the same character do not count, only its damage trigger.
    if (!attacker.attackCollider->IsEnabled() || !target || target->damageRecieveTrigger != &other) return;
    if (target->owner->gameObject->tag == entity.gameObject->tag) return;
    attacker.isAttackOnFrame = true;
    auto& targets = attacker.targetHitPointComponent;
    // Several touches between two updates still hurt a character once.
    if (std::ranges::find(targets, target) == targets.end()) targets.push_back(target);
}

bool IsDead(const Entity& entity) {
    // An entity without hit points does not count as dead, so its collider recovers as usual.
    const auto* hitpoints = entity.GetComponent<HitpointComponent>();
    return hitpoints && hitpoints->currentHP <= 0;
}

void Recover(AttackerComponent& attacker, float deltaTime) {
    // onDead switches the collider off; without the check for death the timer would switch it on
    // again.
    if (!attacker.autoColliderActivate || attacker.attackCollider->IsEnabled() || IsDead(*attacker.owner)) return;
    // With an interval of 1 and updates of 0.4, the timer reaches 0.4, 0.8 and 1.2, and the third
    // update enables the collider.
    attacker.attackIntervalTimer += deltaTime;
    if (attacker.attackIntervalTimer >= attacker.attackInterval) attacker.attackCollider->SetEnabled(true);
}

} // namespace

void BodyAttackSystem::SetupEvents() {
    gameEvent->onSpawnedEntity.Subscribe(this, [this](Entity& entity) {
        if (auto* attacker = entity.GetComponent<AttackerComponent>()) SetUp(*attacker);
    });
    gameEvent->onDead.Subscribe(this, [](HitpointComponent& dead) {
        if (auto* attacker = dead.owner->GetComponent<AttackerComponent>()) attacker->attackCollider->SetEnabled(false);
    });
    gameEvent->onPreloadedGame.Subscribe(this, [this] {
        entityManager->Foreach<BodyAttackerGroup>([&](BodyAttackerGroup& group) { SetUp(*group.data1); });
    });
}

void BodyAttackSystem::OnUpdate(float deltaTime) {
    entityManager->Foreach<BodyAttackerGroup>([&](BodyAttackerGroup& group) {
        // Recovering before attacking means that the pause starts to count at the update after the
        // attack.
        Recover(*group.data1, deltaTime);
        if (group.data1->isAttackOnFrame) Attack(*group.data1);
    });
}

void BodyAttackSystem::SetUp(AttackerComponent& attacker) {
    attacker.attackCollider->SetEnabled(attacker.autoColliderActivate);
    attacker.isAttackOnFrame = false;
    attacker.listener->owner = attacker.owner;
    // SetUp can run for the same attacker at spawn and at preload, and a second subscription would
    // handle each touch twice.
    attacker.listener->onTriggerEnter.Unsubscribe(this);
    attacker.listener->onTriggerEnter.Subscribe(this, OnTouch);
}

void BodyAttackSystem::Attack(AttackerComponent& attacker) {
    const AttackStatus& status = attacker.attackStatus;
    const bool isCritical = Random::Value() <= status.criticalRate;
    // One roll serves the whole list. The cast drops the fraction: power 5 times 1.5 gives 7.
    const int damage = isCritical ? static_cast<int>(status.power * status.criticalPower) : status.power;
    gameEvent->onDamage(attacker.targetHitPointComponent, damage, isCritical);
    gameEvent->onAttacked(attacker);
    // The event receives this very list, so it can be emptied only afterwards.
    attacker.targetHitPointComponent.clear();
    attacker.isAttackOnFrame = false;
    attacker.attackIntervalTimer = 0;
    attacker.attackCollider->SetEnabled(false);
}

} // namespace Venmora::Ingame
