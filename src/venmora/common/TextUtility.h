/*
 * Formats a time by cutting off the fraction and splitting the seconds; minutes never roll over
 * into hours, so 3600 gives "60:00".
 */
#pragma once

#include "venmora/common/Namespaces.h"

#include <fmt/core.h>

#include <string>

namespace Venmora::Common::TextUtility {

// Whole minutes and seconds: "01:15" for 75.9.
inline std::string ToTimeStringMS(float time) {
    constexpr int SecondsPerMinute = 60;
    const int seconds = static_cast<int>(time);
    return fmt::format("{:02}:{:02}", seconds / SecondsPerMinute, seconds % SecondsPerMinute);
}

} // namespace Venmora::Common::TextUtility
