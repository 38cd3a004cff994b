#include "borvale/data/assets/TakeRequirementDefinition.h"

namespace Borvale {

const CurrencyTakeData* TakeRequirementDefinition::GetData(int index) const {
    const int count = dataCount();
    if (count == 0) return nullptr;
    if (outOfRangeMode == OutOfRangeMode::Clamp) index = std::clamp(index, 0, count - 1);
    if (outOfRangeMode == OutOfRangeMode::Loop) index = (index % count + count) % count;
    return index >= 0 && index < count ? &datas[index] : nullptr;
}

} // namespace Borvale
