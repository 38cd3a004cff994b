/*
 * Breaks styled characters into lines and stacks these from the top down. Set asks FindBreak for
 * one line at a time, measures it, and goes on where the next one begins. All lengths are at full
 * size; scaling is left to the caller.
 */
#include "engine/ui/TextBlock.h"

#include "engine/ui/Font.h"

namespace Engine {
namespace {

constexpr float LineHeight = 1.25f;
// A rectangle that was fitted to the text must hold it in spite of rounding.
constexpr float WidthTolerance = 0.01f;

bool MayBreakBetween(char32_t before, char32_t after) {
    constexpr char32_t FirstWideCharacter = 0x3000;
    constexpr std::u32string_view NeverFirst = U" ,.!?、。，．！？：・ー…」』）ぁぃぅぇぉっゃゅょァィゥェォッャュョ";
    constexpr std::u32string_view NeverLast = U"「『（";
    // Of several spaces only the last allows a break, so the next line begins with a word.
    if (before == U' ') return after != U' ';
    if (NeverFirst.find(after) != NeverFirst.npos || NeverLast.find(before) != NeverLast.npos) return false;
    return std::max(before, after) >= FirstWideCharacter;
}

// Where the line that begins there ends, and where the next one begins.
std::pair<size_t, size_t> FindBreak(std::span<const StyledCharacter> text, size_t begin, Font& font, float maxWidth) {
    // Zero stands for no chance yet; a real one lies after begin and so is at least 1.
    size_t lastChance = 0;
    float width = 0;
    for (size_t i = begin; i < text.size(); ++i) {
        if (text[i].code == U'\n') return {i, i + 1};
        if (i > begin && MayBreakBetween(text[i - 1].code, text[i].code)) lastChance = i;
        width += font.Advance(text[i].code) * text[i].size;
        // The first character is taken however wide it is, or Set would never advance. Spaces may
        // hang over the edge. With advances of 10 and a width of 35, "ab cd" overflows at the c:
        // the line ends at 2 and the next begins at 3.
        if (i == begin || text[i].code == U' ' || width <= maxWidth + WidthTolerance) continue;

        const size_t next = lastChance ? lastChance : i;
        size_t end = next;
        while (end > begin && text[end - 1].code == U' ') --end;
        return {end, next};
    }
    return {text.size(), text.size()};
}

} // namespace

TextBlock TextBlock::Set(std::span<const StyledCharacter> characters, Font& font, float lineSpacing, float maxWidth) {
    TextBlock block;
    float top = 0;
    for (size_t begin = 0; begin < characters.size();) {
        const auto [end, next] = FindBreak(characters, begin, font, maxWidth);
        // An empty line takes its height from the line break itself, as that is the character at
        // begin.
        Line line{.begin = begin, .end = end, .fontSize = characters[begin].size};
        for (const StyledCharacter& character : characters.subspan(begin, end - begin)) {
            line.width += font.Advance(character.code) * character.size;
            line.fontSize = std::max(line.fontSize, character.size);
        }
        // Capitals and digits stand in the very middle of their line.
        line.baseline = top + line.fontSize * (LineHeight + Font::CapHeight) / 2;
        block.size = {std::max(block.size.x, line.width), top + line.fontSize * LineHeight};
        block.lines.push_back(line);
        // Spacing counts between lines but not below the last. Two lines of size 40 with a spacing
        // of 1.2 have their tops at 0 and 60 and a block height of 110.
        top += line.fontSize * LineHeight * lineSpacing;
        begin = next;
    }
    return block;
}

} // namespace Engine
