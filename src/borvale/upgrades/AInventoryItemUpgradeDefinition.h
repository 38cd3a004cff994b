#pragma once

#include "borvale/data/assets/Items.h"
#include "borvale/data/assets/TakeRequirementDefinition.h"

namespace Borvale {

// The table of an item's levels: what each costs and what it does.
class AInventoryItemUpgradeDefinition : public DataAsset {
public:
    struct AUpgradeData {
        virtual ~AUpgradeData() = default;

        virtual void Apply(AGameSystem& calledSystem, Entity& calledEntity) const = 0;

        CurrencyTakeData requireCurrencies; // the price of reaching this level; for the first, of the item itself

        REFLECT(AUpgradeData, (), requireCurrencies)
    };

    // Marks a level that is applied to the player as soon as it is reached.
    struct IImmediatelyApply {};

    virtual std::vector<const AUpgradeData*> _upgradeDatas() const = 0;
    // The number of levels, and so one more than the highest.
    virtual int maxLevel() const = 0;

    // Null when there is no such level.
    const AUpgradeData* GetUpgradeData(int level) const {
        return level >= 0 && level < maxLevel() ? _upgradeDatas()[level] : nullptr;
    }

    Asset<UpgradableInventoryItem> type;
    std::string description;
    bool canCreate = false; // whether the item can be bought

    REFLECT(AInventoryItemUpgradeDefinition, DataAsset, type, description, canCreate)

protected:
    template <class Level>
    static std::vector<const AUpgradeData*> AsUpgradeDatas(const std::vector<Level>& levels) {
        std::vector<const AUpgradeData*> datas;
        datas.reserve(levels.size());
        for (const Level& level : levels) datas.push_back(&level);
        return datas;
    }
};

} // namespace Borvale
