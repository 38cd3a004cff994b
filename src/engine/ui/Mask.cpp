/*
 * Tests a screen point against the rectangle directly, or scales the ellipse to a unit circle
 * first.
 */
#include "engine/ui/Mask.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

bool Mask::Contains(Vector2 screenPoint) const {
    const RectTransform& rectangle = RectTransform::Of(*gameObject);
    if (!round) return rectangle.ContainsScreenPoint(screenPoint);
    const Rect& rect = rectangle.LocalRect();
    const Vector2 half = rect.Size() * 0.5f;
    // An empty ellipse holds nothing, and the division below needs both halves above zero.
    if (half.x <= 0 || half.y <= 0) return false;
    const Vector2 offset = (rectangle.ScreenToLocal(screenPoint) - rect.Center()) / half;
    return glm::dot(offset, offset) <= 1;
}

} // namespace Engine
