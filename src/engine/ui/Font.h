#pragma once

#include "engine/base/Geometry.h"
#include "engine/render/Image.h"
#include "engine/scene/Asset.h"

#include <unordered_map>

namespace Engine {

class Texture;

// A typeface whose glyphs are kept as distance fields, so that one picture serves every size and every outline. All
// lengths are fractions of the font size. Measuring needs no graphics device.
class Font {
public:
    struct Glyph {
        Rect area; // from the pen on the baseline
        Rect uv;
        const Texture* texture = nullptr; // null for a blank
    };

    static constexpr float CapHeight = 0.73f;
    static constexpr float MaxOutline = 0.16f;

    static Font& Heavy();
    static Font& Regular();
    // The value of the field at that distance outside a glyph.
    static float FieldAt(float distance);
    // How much the field changes over a unit of uv.
    static float FieldSlope();

    // Throws when the file is no font.
    explicit Font(const char* path);
    ~Font();

    float Advance(char32_t character);
    // Drawn into the atlas on first use.
    const Glyph& GlyphOf(char32_t character);
    // Hands the glyphs added since the last call to their texture.
    void Flush();

private:
    struct Face;

    Glyph Rasterise(char32_t character);
    // A free place in the last page, which may be a new one.
    Vector2Int Allocate(Vector2Int size);

    std::unique_ptr<Face> face;
    std::unordered_map<char32_t, float> advances;
    std::unordered_map<char32_t, Glyph> glyphs;
    std::vector<Asset<Texture>> pages;
    Image lastPage;
    Vector2Int cursor;
    int rowHeight = 0;
    bool isFlushed = true;
};

} // namespace Engine
