#pragma once

// The three kinds of level table.

#include "borvale/upgrades/AInventoryItemUpgradeDefinition.h"
#include "venmora/ingame/common/IBuffEffectorNumeric.h"

namespace Borvale {

// Replaces the authored number, ahead of every buff that scales it. Each kind of table has a class of its own.
template <class Table, class T>
class LevelBuff : public IBuffEffectorNumeric<T> {
public:
    explicit LevelBuff(T newValue) : newValue(newValue) {}

    int Priority() const override { return 1; }
    T Function(T) const override { return newValue; }

    T newValue;
};

class BootsUpgradeDefinition : public AInventoryItemUpgradeDefinition {
public:
    using BuffEffector = LevelBuff<BootsUpgradeDefinition, float>;

    struct UpgradeData : AUpgradeData, IImmediatelyApply {
        void Apply(AGameSystem& calledSystem, Entity& calledEntity) const override;

        float moveSpeed = 0;

        REFLECT(UpgradeData, AUpgradeData, moveSpeed)
    };

    std::vector<const AUpgradeData*> _upgradeDatas() const override { return AsUpgradeDatas(upgradeDatas); }
    int maxLevel() const override { return static_cast<int>(upgradeDatas.size()); }

    std::vector<UpgradeData> upgradeDatas;

    REFLECT(BootsUpgradeDefinition, AInventoryItemUpgradeDefinition, upgradeDatas)
};

class ClothesUpgradeDefinition : public AInventoryItemUpgradeDefinition {
public:
    using BuffEffector = LevelBuff<ClothesUpgradeDefinition, int>;

    struct UpgradeData : AUpgradeData, IImmediatelyApply {
        // Sets the wearer's maximum hit points, and leaves the current ones as they are.
        void Apply(AGameSystem& calledSystem, Entity& calledEntity) const override;

        int maxHP = 0;

        REFLECT(UpgradeData, AUpgradeData, maxHP)
    };

    std::vector<const AUpgradeData*> _upgradeDatas() const override { return AsUpgradeDatas(upgradeDatas); }
    int maxLevel() const override { return static_cast<int>(upgradeDatas.size()); }

    std::vector<UpgradeData> upgradeDatas;

    REFLECT(ClothesUpgradeDefinition, AInventoryItemUpgradeDefinition, upgradeDatas)
};

class ToolUpgradeDefinition : public AInventoryItemUpgradeDefinition {
public:
    using BuffEffector = LevelBuff<ToolUpgradeDefinition, float>;

    struct UpgradeData : AUpgradeData {
        // Gives the harvester the tool user's base power and speed, which the caller has set from this level.
        void Apply(AGameSystem& calledSystem, Entity& calledEntity) const override;

        float mineSpeed = 0;
        int efficency = 0; // the health that a hit takes

        REFLECT(UpgradeData, AUpgradeData, mineSpeed, efficency)
    };

    std::vector<const AUpgradeData*> _upgradeDatas() const override { return AsUpgradeDatas(upgradeDatas); }
    int maxLevel() const override { return static_cast<int>(upgradeDatas.size()); }

    std::vector<UpgradeData> upgradeDatas;

    REFLECT(ToolUpgradeDefinition, AInventoryItemUpgradeDefinition, upgradeDatas)
};

} // namespace Borvale
