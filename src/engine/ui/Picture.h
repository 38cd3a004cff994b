#pragma once

#include "engine/scene/Asset.h"
#include "engine/ui/Graphic.h"

namespace Engine {

class Sprite;
class Texture;

// A sprite, a whole texture or, with neither, a plain block of colour. A sprite with borders is nine-sliced.
class Picture final : public Graphic {
public:
    enum class Fill { Whole, FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

    void Paint(Painter& painter) override;

    Asset<Sprite> sprite;
    Asset<Texture> texture; // shown when there is no sprite
    bool keepAspect = false;
    float borderScale = 1; // borders also shrink, all alike, where they would not fit
    Fill fill = Fill::Whole;
    float fillAmount = 1; // drawn as if clamped to 0..1; the round fills start at the top

    static constexpr std::string_view Shorthand = "sprite";
    REFLECT(Picture, Graphic, sprite, texture, keepAspect, borderScale, fill, fillAmount)
};

} // namespace Engine
