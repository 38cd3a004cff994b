#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

// The root of a tree of UI elements, which are drawn parents first. A screen canvas inside another is an ordinary part
// of that one, unless it overrides the sorting.
class Canvas final : public Component {
public:
    enum class Mode {
        Overlay,      // covers the screen, scaled so that it is never smaller than ReferenceSize on either axis
        ConstantSize, // covers the screen, one unit a pixel
        World,        // stands in the world, is read looking along its +z, and is drawn by the cameras of its layer
    };
    static constexpr Vector2 ReferenceSize{1080, 1920};

    // Screen pixels to a unit of a screen canvas.
    float ScaleFactor() const;
    // The outermost canvas of its tree, which may be itself.
    const Canvas& Root() const;
    bool FillsScreen() const { return mode != Mode::World && &Root() == this; }
    // Whether it takes its own place in the drawing order.
    bool IsSortedAlone() const { return overrideSorting || &Root() == this; }
    // False for an inactive object, and for one whose canvas is disabled or sorted alone.
    static bool IsShownWithParent(const GameObject& object);

    // Follows a change of the screen's size or of the mode.
    void Refit();

    Mode mode = Mode::Overlay;
    int sortingOrder = 0; // higher is in front
    bool overrideSorting = false;
    bool alwaysOnTop = true; // for a world canvas: nothing in the world hides it

    REFLECT(Canvas, Component, mode, sortingOrder, overrideSorting, alwaysOnTop)

private:
    void OnEnable() override;
    void OnDisable() override;

    Vector2Int fittedScreen;
    Mode fittedMode = Mode::Overlay;
};

} // namespace Engine
