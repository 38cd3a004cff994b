#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

class RectTransform;

enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// From the bottom left, 0 to 1 on each axis.
Vector2 FractionsOf(Alignment alignment);

// A component that knows how much room its content needs. Axis 0 is across, axis 1 is up.
class ILayoutSource {
public:
    virtual ~ILayoutSource() = default;
    virtual float PreferredLength(int axis) const = 0;
};

// A component that sizes or places rectangles. It does so before drawing, in the frames in which something has changed.
class LayoutController : public Component {
public:
    // Has every layout that depends on the object's size or content done again.
    static void Invalidate(const GameObject& object);
    // Lays out the object's active tree now: all widths, then all heights.
    static void Rebuild(GameObject& object);

    void RebuildIfDue();

    REFLECT(LayoutController, Component)

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFieldsChanged() override { Invalidate(*gameObject); }

    virtual void Resize(int /*axis*/) {}
    virtual void ArrangeChildren(int /*axis*/) {}

private:
    static void Rebuild(GameObject& object, int axis);
    bool HaveChildrenChanged() const;

    bool isDirty = true;
    std::vector<Ref<GameObject>> arrangedChildren;
};

// Sizes its rectangle to the text or layout group on the same object.
class ContentSizeFitter final : public LayoutController {
public:
    // The length that the rectangle will have once its fitter, if any, has done its work.
    static float FittedLength(const RectTransform& rectangle, int axis);

    bool fitWidth = false;
    bool fitHeight = false;
    Vector2 minSize;

    REFLECT(ContentSizeFitter, LayoutController, fitWidth, fitHeight, minSize)

private:
    void Resize(int axis) override;
};

// Keeps its object out of the parent's layout group, as for a backdrop or a badge.
class IgnoreLayout final : public Component {};

} // namespace Engine
