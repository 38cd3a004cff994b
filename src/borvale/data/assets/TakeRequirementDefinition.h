#pragma once

#include "borvale/data/save/CurrencyRequirement.h"
#include "venmora/common/SerializableDictionary.h"

namespace Borvale {

// The price of one level. In content: {"data/items/Currencies#wood": 20}, or an object of "requirements" like that and
// a "reqFriend".
struct CurrencyTakeData {
    using Amounts = SerializableDictionary<Asset<CurrencyModel>, int>;

    int ReqFriend() const { return reqFriend; }
    const Amounts& Requirements() const { return requirements; }

    int reqFriend = 0; // minions who must be following the player
    Amounts requirements;

    static constexpr std::string_view Shorthand = "requirements";
    REFLECT(CurrencyTakeData, (), reqFriend, requirements)
};

// What a price table answers for a level that it does not list.
enum class OutOfRangeMode { None, Clamp, Loop };

// The prices of a take point: entry n leads from level n to the next.
class TakeRequirementDefinition : public DataAsset {
public:
    int dataCount() const { return static_cast<int>(datas.size()); }
    // Null when there is no such entry.
    const CurrencyTakeData* GetData(int index) const;

    OutOfRangeMode outOfRangeMode = OutOfRangeMode::Clamp;
    std::vector<CurrencyTakeData> datas;

    REFLECT(TakeRequirementDefinition, DataAsset, outOfRangeMode, datas)
};

// The price tables of a stage, by the id of their take point.
class StageCurrencyTakeDatabase : public DataAsset {
public:
    SerializableDictionary<std::string, Asset<TakeRequirementDefinition>> dict;

    REFLECT(StageCurrencyTakeDatabase, DataAsset, dict)
};

} // namespace Borvale
