#pragma once

#include "engine/base/Geometry.h"
#include "engine/ui/RichText.h"

#include <span>

namespace Engine {

class Font;

// Characters broken into lines.
struct TextBlock {
    struct Line {
        size_t begin = 0;
        size_t end = 0; // without the break, or the spaces at which it was wrapped
        float width = 0;
        float fontSize = 0; // of its largest character
        float baseline = 0; // below the top of the block
    };

    // Breaks at spaces and between Japanese characters; a word wider than a line is broken anywhere.
    static TextBlock Set(std::span<const StyledCharacter> characters, Font& font, float lineSpacing, float maxWidth);

    std::vector<Line> lines;
    Vector2 size;
    float scale = 1; // at which it is shown; every length above is unscaled
};

} // namespace Engine
