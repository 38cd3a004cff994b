#pragma once

#include "engine/reflect/Reflect.h"
#include "venmora/common/Namespaces.h"

#include <fmt/core.h>

#include <string>

namespace Venmora::Common {

// The values from `min` to `max`, both included.
template <class T>
struct Range {
    T min{};
    T max{};

    bool IsInRange(const T& value) const { return min <= value && value <= max; }
    std::string ToString() const { return fmt::format("[{}, {}]", min, max); }

    REFLECT(Range, (), min, max)
};

} // namespace Venmora::Common
