/*
 * Puts a value, rounded to tenths, in place of every placeholder in the item's display template.
 */
#include "borvale/collection/CollectionUIData.h"

#include "borvale/collection/CollectionBuff.h"

#include <fmt/format.h>

namespace Borvale {

std::string CollectionUIData::Format(float value) const {
    // 12.46 becomes 124.6, is rounded to 125 and gives 12.5.
    const std::string number = fmt::format("{}", std::round(value * 10) / 10);
    std::string text = valueDisplayTemplate;
    for (size_t at = 0; (at = text.find(CollectionBuff::VALUE, at)) != std::string::npos;)
        text.replace(at, CollectionBuff::VALUE.size(), number);
    return text;
}

} // namespace Borvale
