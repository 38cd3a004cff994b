#pragma once

#include <cstdint>
#include <string_view>

namespace Engine {

// The name of an animator's state or parameter, as a hash. A string literal becomes one at compile time:
//
//     animator->Play("Hide");
//     if (state == "Hide") ...
class AnimatorName {
public:
    constexpr AnimatorName() = default;
    consteval AnimatorName(const char* literal) : hash(Of(literal).hash), text(literal) {}

    // For a name that is known only at run time.
    static constexpr AnimatorName Of(std::string_view name) {
        AnimatorName result;
        result.hash = 2166136261u; // FNV-1a
        for (const char letter : name) result.hash = (result.hash ^ static_cast<uint8_t>(letter)) * 16777619u;
        return result;
    }

    // For messages: "?" unless it was made from a literal.
    constexpr std::string_view Text() const { return text; }

    constexpr bool operator==(const AnimatorName& other) const { return hash == other.hash; }

private:
    uint32_t hash = 0;
    const char* text = "?";
};

} // namespace Engine
