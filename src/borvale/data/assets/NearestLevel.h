#pragma once

#include <algorithm>

namespace Borvale {

// The entry of a table of that many levels that serves a level: one that the table lacks, as a save may hold, gets
// the nearest. 0 for an empty table.
constexpr int NearestLevel(int level, int count) {
    return std::max(std::min(level, count - 1), 0);
}

} // namespace Borvale
