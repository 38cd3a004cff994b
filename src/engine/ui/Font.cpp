/*
 * Rasterises glyphs with FreeType at one fixed size, turns them into distance fields and packs
 * them into square atlas pages. GlyphOf does this once per character and caches the result, while
 * Advance measures without drawing. New glyphs reach only the copy of the last page in memory, so
 * Flush must run before their texture is drawn with.
 */
#include "engine/ui/Font.h"

#include "engine/base/Error.h"
#include "engine/base/Statics.h"
#include "engine/render/Texture.h"
#include "engine/ui/DistanceField.h"

#include <ft2build.h>
#include FT_FREETYPE_H

namespace Engine {
namespace {

constexpr int EmTexels = 64;
// Has to cover the widest outline: MaxOutline of 0.16 is 10.24 texels at 64 to the em.
constexpr int SpreadTexels = 14; // how far the field reaches on either side of the edge
constexpr int PageSize = 1024;
constexpr int LoadFlags = FT_LOAD_NO_HINTING;

struct Fonts {
    Font heavy{HEAVY_FONT_FILE};
    Font regular{REGULAR_FONT_FILE};
};

// The bitmap's first row is its top one, whereas the image starts at the bottom, so rows are
// written in reverse. The margin gives the field room to fall to 0.
Image WithMargin(const FT_Bitmap& bitmap, int margin) {
    Image image(Vector2Int(bitmap.width, bitmap.rows) + 2 * margin, PixelFormat::Alpha8);
    for (ptrdiff_t row = 0; row < bitmap.rows; ++row)
        std::copy_n(bitmap.buffer + row * bitmap.pitch, bitmap.width,
                    &image.bytes[(image.size.y - 1 - margin - row) * image.size.x + margin]);
    return image;
}

} // namespace

struct Font::Face {
    ~Face() { FT_Done_FreeType(library); }

    FT_Library library = nullptr;
    FT_Face handle = nullptr; // owned by the library
};

Font& Font::Heavy() {
    return Statics::Get<Fonts>().heavy;
}

Font& Font::Regular() {
    return Statics::Get<Fonts>().regular;
}

// Gives 0.5 on the edge and 0 at 14 / 64 = 0.21875 of the font size outside it; negative distances
// lie inside.
float Font::FieldAt(float distance) {
    return 0.5f - 0.5f * distance * EmTexels / SpreadTexels;
}

// The field changes by 0.5 over 14 texels and a unit of uv spans 1024, which makes about 36.6.
float Font::FieldSlope() {
    return 0.5f * PageSize / SpreadTexels;
}

Font::Font(const char* path) : face(std::make_unique<Face>()) {
    if (FT_Init_FreeType(&face->library) || FT_New_Face(face->library, path, 0, &face->handle))
        Fail("Cannot read the font {}", path);
    FT_Set_Pixel_Sizes(face->handle, 0, EmTexels);
}

Font::~Font() = default;

// FreeType gives advances in 64ths of a pixel: 2560 is 40 pixels, or 0.625 of the em. A character
// that fails to load keeps the 0 and is not tried again.
float Font::Advance(char32_t character) {
    const auto [entry, isNew] = advances.try_emplace(character, 0);
    if (isNew && !FT_Load_Char(face->handle, character, LoadFlags))
        entry->second = static_cast<float>(face->handle->glyph->advance.x) / 64 / EmTexels;
    return entry->second;
}

const Font::Glyph& Font::GlyphOf(char32_t character) {
    const auto [entry, isNew] = glyphs.try_emplace(character);
    if (isNew) entry->second = Rasterise(character);
    return entry->second;
}

void Font::Flush() {
    if (!std::exchange(isFlushed, true)) pages.back()->SetImage(lastPage);
}

Font::Glyph Font::Rasterise(char32_t character) {
    const FT_GlyphSlotRec& slot = *face->handle->glyph;
    // Blanks such as the space, and characters that fail to load, take no room in the atlas.
    if (FT_Load_Char(face->handle, character, LoadFlags | FT_LOAD_RENDER) || slot.bitmap.rows == 0) return {};

    // FreeType's own distance fields take milliseconds a glyph, which would be a hitch whenever a panel first opens.
    const Image field = MakeDistanceField(WithMargin(slot.bitmap, SpreadTexels), SpreadTexels);
    const Vector2Int size = field.size;
    const Vector2Int place = Allocate(size);
    for (ptrdiff_t y = 0; y < size.y; ++y)
        std::copy_n(&field.bytes[y * size.x], size.x, &lastPage.bytes[(place.y + y) * PageSize + place.x]);
    isFlushed = false;

    // The bottom left corner of the field, margin included. A glyph 45 rows high that stands on
    // the baseline has a field of 73 rows, so its corner lies at 45 + 14 - 73 = -14.
    const Vector2 corner(slot.bitmap_left - SpreadTexels, slot.bitmap_top + SpreadTexels - size.y);
    return {{corner / Vector2(EmTexels), (corner + Vector2(size)) / Vector2(EmTexels)},
            {Vector2(place) / Vector2(PageSize), Vector2(place + size) / Vector2(PageSize)},
            pages.back().Get()};
}

// Fills rows from left to right. A glyph that would cross the right border starts a new row above
// the tallest glyph of the current one.
Vector2Int Font::Allocate(Vector2Int size) {
    if (cursor.x + size.x > PageSize) cursor = {0, cursor.y + std::exchange(rowHeight, 0)};
    if (pages.empty() || cursor.y + size.y > PageSize) {
        // The old page must be handed over before lastPage is replaced, or its newest glyphs would
        // be lost.
        Flush();
        pages.push_back(MakeAsset<Texture>());
        lastPage = Image(Vector2Int(PageSize), PixelFormat::Alpha8);
        cursor = {};
    }
    rowHeight = std::max(rowHeight, size.y);
    return std::exchange(cursor, {cursor.x + size.x, cursor.y});
}

} // namespace Engine
