/*
 * Sets text in its rectangle and paints it in up to three coats: shadow, outline and face. Parsing
 * and line breaking are kept in a cache that Cached empties when the text or a style that affects
 * the setting differs from the one it was made from. Block adds the size of the rectangle as a
 * second key, so painting an unchanged text sets nothing anew. Colors, alignment and the visible
 * count are read at each paint and leave the cache valid.
 */
#include "engine/ui/Text.h"

#include "engine/ui/Font.h"
#include "engine/ui/Painter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextBlock.h"

namespace Engine {
namespace {

constexpr float ShrinkStep = 0.94f;
constexpr float SmallestWrappedScale = 0.3f;

// A rectangle without extent is a point to align to, and sets no limit.
float Limit(float length) {
    return length > 0 ? length : INFINITY;
}

} // namespace

struct Text::Cache {
    // Same fields in the same order as the tie in Cached, which is compared with it.
    std::tuple<std::string, float, Weight, Overflow, float, bool> source;
    std::vector<StyledCharacter> characters;
    std::optional<Vector2> unwrappedSize;
    std::optional<Vector2> blockRoom;
    TextBlock block;
};

Text::Text() : cache(std::make_unique<Cache>()) {}

Text::~Text() = default;

void Text::SetText(std::string value) {
    if (value == text) return;
    text = std::move(value);
    LayoutController::Invalidate(*gameObject);
}

int Text::CharacterCount() const {
    return static_cast<int>(Cached().characters.size());
}

float Text::PreferredLength(int axis) const {
    Cache& cached = Cached();
    // Set calls Cached again, but the source was brought up to date just above, so the reference
    // still holds the same contents.
    if (!cached.unwrappedSize) cached.unwrappedSize = Set(INFINITY).size;
    const Vector2 unwrapped = *cached.unwrappedSize;
    if (axis == 0 || !Wraps()) return unwrapped[axis];
    // For Wrap the block is already set at full size. WrapShrink may have shrunk its block and
    // broken it elsewhere, so its height is measured afresh at full scale.
    return overflow == Overflow::Wrap ? Block().size.y : Set(Limit(Rectangle().Size().x)).size.y;
}

const TextBlock& Text::Block() const {
    Cache& cached = Cached();
    const Vector2 room = Rectangle().Size();
    // An empty blockRoom differs from any size, so the first call after the cache was emptied sets
    // the block.
    if (std::exchange(cached.blockRoom, room) != room) cached.block = SetInside({Limit(room.x), Limit(room.y)});
    return cached.block;
}

void Text::Paint(Painter& painter) {
    const Color face = ShownColor();
    // Shadow and outline take on the opacity of the face, so that the whole text fades as one.
    const Color fade = Color::White().WithAlpha(face.a);
    const float grow = std::clamp(outline, 0.0f, Font::MaxOutline);
    if (shadow != Vector2()) PaintCoat(painter, {shadowColor * fade, grow, shadow});
    if (grow > 0) PaintCoat(painter, {outlineColor * fade, grow});
    PaintCoat(painter, {.color = face, .takesTagColors = true});
    Typeface().Flush();
}

void Text::OnFieldsChanged() {
    LayoutController::Invalidate(*gameObject);
}

void Text::PaintCoat(Painter& painter, const Coat& coat) const {
    Font& font = Typeface();
    const TextBlock& block = Block();
    const Rect& rect = Rectangle().LocalRect();
    const Vector2 fractions = FractionsOf(alignment);
    const Vector2 anchor = rect.min + rect.Size() * fractions;
    // A negative count would become a huge one in the cast.
    const auto visibleCount = static_cast<size_t>(std::max(maxVisibleCharacters, 0));
    // The field reaches further than this coat does, and blank pixels cost as much as any.
    const float trim = Font::MaxOutline - coat.grow;

    for (const TextBlock::Line& line : block.lines) {
        // Alignment shifts each line by its own width and the block by its height. With
        // fractions.y at 0.5, a height of 100 and a baseline of 40, the pen starts 10 above the
        // anchor, times the scale.
        Vector2 pen =
            anchor + Vector2(-line.width * fractions.x, block.size.y * (1 - fractions.y) - line.baseline) * block.scale;
        // Only the painting stops at visibleCount. Lines were set from the whole text, so
        // revealing it bit by bit moves nothing.
        for (size_t i = line.begin; i < std::min(line.end, visibleCount); ++i) {
            const StyledCharacter& character = cache->characters[i];
            const float size = character.size * block.scale;
            if (const Font::Glyph& glyph = font.GlyphOf(character.code); glyph.texture) {
                // The texture is cut by the same share as the area, or the glyph would be
                // stretched.
                const Vector2 uvTrim = glyph.uv.Size() * trim / glyph.area.Size();
                const bool isTagged = coat.takesTagColors && character.color;
                painter.Add({{pen + (glyph.area.min + trim + coat.offset) * size,
                              pen + (glyph.area.max - trim + coat.offset) * size},
                             {glyph.uv.min + uvTrim, glyph.uv.max - uvTrim},
                             isTagged ? *character.color * Tint() * Color::White().WithAlpha(color.a) : coat.color,
                             glyph.texture,
                             Font::FieldAt(coat.grow)});
            }
            pen.x += font.Advance(character.code) * size;
        }
    }
}

Font& Text::Typeface() const {
    return weight == Weight::Heavy ? Font::Heavy() : Font::Regular();
}

TextBlock Text::Set(float maxWidth) const {
    return TextBlock::Set(Cached().characters, Typeface(), lineSpacing, maxWidth);
}

TextBlock Text::SetInside(Vector2 room) const {
    TextBlock block = Set(Wraps() ? room.x : INFINITY);
    // A block 400 wide in a room of 200 gets 0.5. A side without limit divides to infinity and so
    // does not count.
    if (overflow == Overflow::Shrink) block.scale = std::min({1.0f, room.x / block.size.x, room.y / block.size.y});
    if (overflow != Overflow::WrapShrink) return block;

    // Smaller text fits more on a line, so each step breaks the lines anew. Widths in a block are
    // unscaled: at 0.94 a room of 300 holds about 319. The loop ends after 20 steps at most, at a
    // scale of about 0.29, even if the text is still too high.
    while (block.size.y * block.scale > room.y && block.scale > SmallestWrappedScale) {
        const float scale = block.scale * ShrinkStep;
        block = Set(room.x / scale);
        block.scale = scale;
    }
    return block;
}

Text::Cache& Text::Cached() const {
    const auto source = std::tie(text, fontSize, weight, overflow, lineSpacing, richText);
    // Assigning the whole cache also empties the sizes and the block that were made from the old
    // characters.
    if (cache->source != source) *cache = {source, ParseText(text, fontSize, richText)};
    return *cache;
}

} // namespace Engine
