/*
 * Implements the boosts as typed buffs on components of the player's entity, found through the
 * entity manager at each call. Apply and OnDeprive of one class must name the same component value
 * and BuffEffector, or the buff would outlast its boost.
 */
#include "borvale/upgrades/InstantUpgrades.h"

#include "venmora/ecs/system/AGameSystem.h"
#include "venmora/ecs/system/EntityManager.h"
#include "venmora/ingame/human/PlayerGroup.h"

namespace Borvale {
namespace {

std::string PercentGained(float multiplier) {
    // A multiplier of 1.5 gives 150 - 100 = 50, shown as "+50%".
    return fmt::format("+{}%", std::lround(multiplier * 100 - 100));
}

template <class T>
T& OfPlayer(const AGameSystem& system) {
    return system.entityManager->RequireFirst<PlayerGroup>().entity->Get<T>();
}

} // namespace

std::string InstantUpgrade_MoveSpeed::amountDesc() const {
    return PercentGained(moveSpeedMultiplier);
}

void InstantUpgrade_MoveSpeed::Apply(AGameSystem& calledSystem) {
    // Replacing instead of adding keeps a repeated Apply from stacking the multiplier.
    OfPlayer<MoveComponent>(calledSystem).moveSpeed.ReplaceBuff<BuffEffector>(moveSpeedMultiplier);
}

void InstantUpgrade_MoveSpeed::OnDeprive(AGameSystem& calledSystem) {
    OfPlayer<MoveComponent>(calledSystem).moveSpeed.RemoveBuffs<BuffEffector>();
}

std::string InstantUpgrade_PlayerPower::amountDesc() const {
    return PercentGained(powerMultiplier);
}

void InstantUpgrade_PlayerPower::Apply(AGameSystem& calledSystem) {
    OfPlayer<HarvesterComponent>(calledSystem).harvestPower.ReplaceBuff<BuffEffector>(powerMultiplier);
}

void InstantUpgrade_PlayerPower::OnDeprive(AGameSystem& calledSystem) {
    OfPlayer<HarvesterComponent>(calledSystem).harvestPower.RemoveBuffs<BuffEffector>();
}

} // namespace Borvale
