/*
 * Holds the table of pay per kind of block. HarvestableCB_CollectCurrency searches it from the
 * front, so of two entries for one kind only the first pays.
 */
#pragma once

#include "venmora/common/InspectorAttributes.h"
#include "venmora/common/Namespaces.h"
#include "venmora/ingame/harvest/HarvestableData.h"

namespace Borvale {

// What each kind of block pays.
class HarvestCurrencyDatabase : public DataAsset {
public:
    struct HarvestCurrencyData : IObjectName {
        // Empty as long as the entry has no target.
        std::string ObjectName() const override { return target ? target->id : ""; }

        Asset<HarvestableData> target;
        Asset<CurrencyModel> currencyType;
        int getAmount = 0; // for the whole block

        REFLECT(HarvestCurrencyData, (), target, currencyType, getAmount)
    };

    std::vector<HarvestCurrencyData> datas;

    REFLECT(HarvestCurrencyDatabase, DataAsset, datas)
};

} // namespace Borvale
