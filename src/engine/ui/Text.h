#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

#include <limits>

namespace Engine {

class Font;
struct TextBlock;

// UTF-8 text. Rich text knows <color=#rrggbb>, <color=paletteName>, <size=40>, <size=80%>, their closing tags and <br>;
// anything else is shown as it stands.
class Text final : public Graphic, public ILayoutSource {
public:
    enum class Weight { Heavy, Regular };
    enum class Overflow {
        Shrink,     // lines break only where the text says; it gets smaller until it fits
        Wrap,       // lines break at the width
        WrapShrink, // and it gets smaller until it fits the height
        Spill,      // it runs over the edges
    };

    Text();
    ~Text() override;

    const std::string& GetText() const { return text; }
    void SetText(std::string value);
    // Without the tags.
    int CharacterCount() const;
    // What it needs at its full size: unwrapped across, and at its present width down.
    Vector2 PreferredSize() const { return {PreferredLength(0), PreferredLength(1)}; }
    float PreferredLength(int axis) const override;
    // The text as it is set in the rectangle.
    const TextBlock& Block() const;

    void Paint(Painter& painter) override;

    float fontSize = 48;
    Weight weight = Weight::Heavy;
    Alignment alignment = Alignment::Center;
    Overflow overflow = Overflow::Shrink;
    float lineSpacing = 1;
    bool richText = true;
    int maxVisibleCharacters = std::numeric_limits<int>::max();
    float outline = 0; // as a fraction of the font size, up to 0.16
    Color outlineColor = Color::Black();
    Vector2 shadow; // its offset, as a fraction of the font size
    Color shadowColor = Color::Black();

    static constexpr std::string_view Shorthand = "text";
    REFLECT(Text, Graphic, text, fontSize, weight, alignment, overflow, lineSpacing, richText, maxVisibleCharacters,
            outline, outlineColor, shadow, shadowColor)

private:
    struct Cache;
    // One of the shadow, the outline and the face.
    struct Coat {
        Color color;
        float grow = 0;
        Vector2 offset;
        bool takesTagColors = false;
    };

    void OnFieldsChanged() override;
    void PaintCoat(Painter& painter, const Coat& coat) const;
    Font& Typeface() const;
    TextBlock Set(float maxWidth) const;
    TextBlock SetInside(Vector2 room) const;
    bool Wraps() const { return overflow == Overflow::Wrap || overflow == Overflow::WrapShrink; }
    // Emptied when the text or its style has changed.
    Cache& Cached() const;

    std::string text;
    std::unique_ptr<Cache> cache;
};

} // namespace Engine
