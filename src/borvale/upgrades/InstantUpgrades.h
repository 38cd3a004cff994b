#pragma once

// The kinds of boost. Each multiplies one number of the player, once however often it is applied.

#include "borvale/data/ScalingBuff.h"
#include "borvale/upgrades/InstantUpgradeTypeBase.h"

namespace Borvale {

// Scales what levels and collections have made of a number.
template <class Boost>
using BoostBuff = ScalingBuff<Boost, 3>;

class InstantUpgrade_MoveSpeed : public InstantUpgradeTypeBase, public IInstantUpgradeDeprivable {
public:
    using BuffEffector = BoostBuff<InstantUpgrade_MoveSpeed>;

    std::string amountDesc() const override;
    void Apply(AGameSystem& calledSystem) override;
    void OnDeprive(AGameSystem& calledSystem) override;

    float moveSpeedMultiplier = 1.5f;

    REFLECT(InstantUpgrade_MoveSpeed, InstantUpgradeTypeBase, moveSpeedMultiplier)
};

class InstantUpgrade_PlayerPower : public InstantUpgradeTypeBase, public IInstantUpgradeDeprivable {
public:
    using BuffEffector = BoostBuff<InstantUpgrade_PlayerPower>;

    std::string amountDesc() const override;
    void Apply(AGameSystem& calledSystem) override;
    void OnDeprive(AGameSystem& calledSystem) override;

    float powerMultiplier = 1.5f;

    REFLECT(InstantUpgrade_PlayerPower, InstantUpgradeTypeBase, powerMultiplier)
};

} // namespace Borvale
