#pragma once

#include "venmora/common/Namespaces.h"

#include <array>

namespace Venmora::Core {

enum class HapticsType { Tiny = 999, Light = 1519, Medium = 1520, Success = 1521 };

// Lets content give them by name.
constexpr auto Enumerators(HapticsType) {
    return std::array{HapticsType::Tiny, HapticsType::Light, HapticsType::Medium, HapticsType::Success};
}

} // namespace Venmora::Core
