/*
 * Looks up the price of a level, first bringing an unlisted index into the table where the mode
 * allows it.
 */
#include "borvale/data/assets/TakeRequirementDefinition.h"

#include "borvale/data/assets/NearestLevel.h"

namespace Borvale {

const CurrencyTakeData* TakeRequirementDefinition::GetData(int index) const {
    const int count = dataCount();
    // An empty table has to leave here, since the Loop branch divides by count.
    if (count == 0) return nullptr;
    if (outOfRangeMode == OutOfRangeMode::Clamp) index = NearestLevel(index, count);
    // Adding count lifts a negative remainder into range: with 3 entries, -1 becomes (-1 + 3) % 3
    // = 2, and 4 becomes 1.
    if (outOfRangeMode == OutOfRangeMode::Loop) index = (index % count + count) % count;
    return index >= 0 && index < count ? &datas[index] : nullptr;
}

} // namespace Borvale
