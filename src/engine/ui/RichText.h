#pragma once

#include "engine/base/Color.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Engine {

struct StyledCharacter {
    char32_t code = 0;
    float size = 0;
    std::optional<Color> color; // empty for the text's own
};

// The characters of UTF-8 text, with the tags that Text lists applied if asked. A broken sequence reads as "?".
std::vector<StyledCharacter> ParseText(std::string_view text, float fontSize, bool applyTags);

// Whether the byte goes on with a UTF-8 character rather than beginning one.
constexpr bool IsContinuationByte(char byte) {
    return (byte & 0xc0) == 0x80;
}

} // namespace Engine
