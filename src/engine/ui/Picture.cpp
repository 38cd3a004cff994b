/*
 * Paints a sprite, a texture or a block of colour, whole or cut down to a fill. Paint settles the
 * area and the kind of fill, the fill helpers turn the amount into planes, and PaintSlices hands
 * one quad or nine to the painter. A fill cuts the finished picture instead of shrinking it, so
 * the borders keep their place and size.
 */
#include "engine/ui/Picture.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Painter.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

using Plane = Painter::Plane;

Plane PlaneThrough(Vector2 point, Vector2 keptSide) {
    return {keptSide, 0, -glm::dot(keptSide, point)};
}

// The smaller ratio decides: a 50 by 50 shape in a 200 by 100 area has ratios 4 and 2, and so
// becomes 100 by 100 in the middle.
Rect FitInside(const Rect& area, Vector2 shape) {
    const Vector2 ratio = area.Size() / shape;
    const Vector2 half = shape * std::min(ratio.x, ratio.y) * 0.5f;
    return {area.Center() - half, area.Center() + half};
}

// Paints the whole picture, less what the cuts take away.
void PaintSlices(const Picture& picture, Painter& painter, Painter::Quad quad, std::span<const Plane> cuts) {
    if (!picture.sprite || picture.sprite->border == Vector4()) return painter.Add(quad, cuts);

    const Vector4 border = picture.sprite->border;
    const Vector2 low(border.x, border.y);
    const Vector2 high(border.z, border.w);
    // The lower bound of 1 avoids a division by zero where an axis has no borders. Borders of 30
    // and 30 in a width of 40 give 2/3, and the smallest factor then serves both axes.
    const Vector2 room = quad.area.Size() / glm::max(low + high, 1.0f);
    const float scale = std::min({picture.borderScale, room.x, room.y});
    const Vector2 size = picture.sprite->Size();
    const std::array points{quad.area.min, quad.area.min + low * scale, quad.area.max - high * scale, quad.area.max};
    const std::array uvs{Vector2(0), low / size, 1.0f - high / size, Vector2(1)};
    for (size_t y = 0; y < 3; ++y)
        for (size_t x = 0; x < 3; ++x) {
            quad.area = {{points[x].x, points[y].y}, {points[x + 1].x, points[y + 1].y}};
            quad.uv = {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}};
            painter.Add(quad, cuts);
        }
}

void PaintStraightFill(const Picture& picture, Painter& painter, const Painter::Quad& quad, Vector2 direction) {
    // From the left, an area 100 wide about x = 0 with an amount of 0.25 has its edge at x = -25,
    // and what lies left of it is kept.
    const Vector2 edge = quad.area.Center() + direction * quad.area.Size() * (picture.fillAmount - 0.5f);
    PaintSlices(picture, painter, quad, std::array{PlaneThrough(edge, -direction)});
}

// Two planes can keep no more than half a turn, so each half is painted by itself.
void PaintRoundFill(const Picture& picture, Painter& painter, const Painter::Quad& quad, float sense) {
    const auto onwardsFrom = [&](float turns) {
        const float angle = turns * glm::two_pi<float>();
        // Clockwise, the plane at 0 turns keeps the right half and the one at a quarter turn the
        // lower half.
        return PlaneThrough(quad.area.Center(), {sense * std::cos(angle), -std::sin(angle)});
    };
    for (const float start : {0.0f, 0.5f}) {
        const float end = std::min(picture.fillAmount, start + 0.5f);
        // An amount of 0.75 paints 0 to 0.5 and then 0.5 to 0.75. The negated plane keeps what
        // comes before the end.
        if (end > start) PaintSlices(picture, painter, quad, std::array{onwardsFrom(start), -onwardsFrom(end)});
    }
}

} // namespace

void Picture::Paint(Painter& painter) {
    Painter::Quad quad{
        Rectangle().LocalRect(), {Vector2(0), Vector2(1)}, ShownColor(), sprite ? sprite.Get() : texture.Get()};
    if (keepAspect && quad.texture) quad.area = FitInside(quad.area, quad.texture->Size());

    switch (fillAmount >= 1 ? Fill::Whole : fill) {
    case Fill::Whole: return PaintSlices(*this, painter, quad, {});
    case Fill::FromLeft: return PaintStraightFill(*this, painter, quad, {1, 0});
    case Fill::FromRight: return PaintStraightFill(*this, painter, quad, {-1, 0});
    case Fill::FromBottom: return PaintStraightFill(*this, painter, quad, {0, 1});
    case Fill::FromTop: return PaintStraightFill(*this, painter, quad, {0, -1});
    case Fill::Clockwise: return PaintRoundFill(*this, painter, quad, 1);
    case Fill::CounterClockwise: return PaintRoundFill(*this, painter, quad, -1);
    }
}

} // namespace Engine
