/*
 * Turns UTF-8 text into characters that each carry a size and a colour. ParseText decodes one
 * character at a time and offers what stands in angle brackets to Style, whose stacks hold the
 * sizes and colours in force. What Style refuses stays in the text as written.
 */
#include "engine/ui/RichText.h"

#include "engine/reflect/Serializer.h"
#include "engine/scene/ContentReader.h"

#include <bit>
#include <charconv>

namespace Engine {
namespace {

// The text must not be empty.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length: 0xE2 has three, so three bytes, and the mask 0x7f >> 3
    // keeps its low four bits.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return U'?';
    char32_t code = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i, text.remove_prefix(1)) {
        // The offending byte is not taken, so decoding goes on from it.
        if (text.empty() || !IsContinuationByte(text.front())) return U'?';
        code = code << 6 | (text.front() & 0x3f);
    }
    return code;
}

std::optional<Color> ParseColor(std::string_view name) {
    try {
        Color color;
        ContentReader reader("text");
        Serializer<Color>::Read(color, Json{std::string(name)}, reader);
        return color;
    } catch (const Error&) {
        // A bad colour becomes an empty result, so that the tag is shown as text.
        return {};
    }
}

std::optional<float> ParseSize(std::string_view value, float fontSize) {
    const bool isRelative = value.ends_with('%');
    if (isRelative) value.remove_suffix(1);
    float number = 0;
    const auto [end, error] = std::from_chars(value.begin(), value.end(), number);
    if (error != std::errc() || end != value.end() || !std::isfinite(number) || number <= 0) return {};
    return isRelative ? fontSize * number / 100 : number;
}

// Tags nest: closing one brings back what held before it.
struct Style {
    std::vector<float> sizes;
    std::vector<std::optional<Color>> colors{std::nullopt};

    // False when it is no tag.
    bool Apply(std::string_view tag) {
        if (tag == "/color") return Pop(colors);
        if (tag == "/size") return Pop(sizes);
        // Without an equals sign npos + 1 wraps to 0 and the value is the whole tag, which then
        // matches neither prefix.
        const std::string_view value = tag.substr(tag.find('=') + 1);
        if (tag.starts_with("color=")) return Push(colors, ParseColor(value));
        // Percentages refer to the base size at the bottom of the stack, so nested ones do not
        // multiply: 50% inside 50% of 20 is still 10.
        if (tag.starts_with("size=")) return Push(sizes, ParseSize(value, sizes.front()));
        return false;
    }

    static bool Push(auto& stack, const auto& value) {
        if (value) stack.emplace_back(*value);
        return value.has_value();
    }

    static bool Pop(auto& stack) {
        // The bottom entry stays, because ParseText reads the top for the characters it adds.
        if (stack.size() == 1) return false;
        stack.pop_back();
        return true;
    }
};

} // namespace

std::vector<StyledCharacter> ParseText(std::string_view text, float fontSize, bool applyTags) {
    std::vector<StyledCharacter> characters;
    Style style{{fontSize}};
    while (!text.empty()) {
        char32_t code = TakeCharacter(text);
        const size_t tagEnd = applyTags && code == U'<' ? text.find('>') : std::string_view::npos;
        if (tagEnd != std::string_view::npos) {
            const std::string_view tag = text.substr(0, tagEnd);
            if (tag == "br" || style.Apply(tag)) {
                text.remove_prefix(tagEnd + 1);
                // A line break goes on as a newline in the current style, while other tags add no
                // character.
                if (tag != "br") continue;
                code = U'\n';
            }
        }
        if (code != U'\r') characters.push_back({code == U'\t' ? U' ' : code, style.sizes.back(), style.colors.back()});
    }
    return characters;
}

} // namespace Engine
