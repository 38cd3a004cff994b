#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace Engine {

class Painter;
class RectTransform;

// Something that is drawn in its object's rectangle.
class Graphic : public Component {
public:
    RectTransform& Rectangle() const;

    // Fades a tint that multiplies `color`, in unscaled time.
    void CrossFadeColor(const Color& target, float duration);
    Color Tint() const;
    // `color` as it is drawn.
    Color ShownColor() const;

    virtual void Paint(Painter& painter) = 0;

    Color color;
    bool takesPointer = false; // only such graphics are touched, and they hide what is behind from the finger
    bool isGreyed = false;

    REFLECT(Graphic, Component, color, takesPointer)

protected:
    void Awake() override { Rectangle(); }

private:
    mutable RectTransform* rectangle = nullptr;
    Color tintFrom;
    Color tintTo;
    float fadeStart = 0;
    float fadeEnd = 0;
};

} // namespace Engine
