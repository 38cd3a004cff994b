/*
 * Works out the colour a graphic is drawn in from its own colour, a timed tint and the greyed
 * state.
 */
#include "engine/ui/Graphic.h"

#include "engine/base/Time.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

RectTransform& Graphic::Rectangle() const {
    if (!rectangle) rectangle = &RectTransform::Of(*gameObject);
    return *rectangle;
}

void Graphic::CrossFadeColor(const Color& target, float duration) {
    // Starts from the tint shown now, so that interrupting a fade causes no jump. A duration of 0
    // shows the target at once.
    tintFrom = Tint();
    tintTo = target;
    fadeStart = Time::UnscaledElapsed();
    fadeEnd = fadeStart + duration;
}

Color Graphic::Tint() const {
    const float now = Time::UnscaledElapsed();
    return now >= fadeEnd ? tintTo : Lerp(tintFrom, tintTo, InverseLerp(fadeStart, fadeEnd, now));
}

Color Graphic::ShownColor() const {
    // Greying keeps the alpha; black becomes 0.4 and white stays 1.
    if (!isGreyed) return color * Tint();
    // Lifted towards white, so that dark colours read as switched off too.
    const float grey = Lerp(0.3f * color.r + 0.59f * color.g + 0.11f * color.b, 1.0f, 0.4f);
    return Color{grey, grey, grey, color.a} * Tint();
}

} // namespace Engine
