#pragma once

#include "engine/base/Error.h"
#include "venmora/common/Namespaces.h"

#include <cstdint>
#include <span>

namespace Venmora::Ingame::SpanUtility {

// A view of a buffer that a library hands over as a pointer and a signed length. A negative length throws.
inline std::span<uint8_t> NativeArray2Span(uint8_t* bytes, int length) {
    if (length < 0) Fail("A buffer's length of {} is out of range", length);
    return {bytes, static_cast<size_t>(length)};
}

} // namespace Venmora::Ingame::SpanUtility
