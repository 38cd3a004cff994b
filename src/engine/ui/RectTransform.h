#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Component.h"

#include <optional>

namespace Engine {

class Canvas;

// The part of its parent that a rectangle hangs on, in fractions from the bottom left. In content: a point [x, y], a
// span [minX, minY, maxX, maxY], or one of Center, Top, Bottom, Left, Right, TopLeft, TopRight, BottomLeft,
// BottomRight, Stretch, StretchX, StretchY, StretchTop, StretchBottom, StretchLeft and StretchRight.
struct Anchors {
    Vector2 min{0.5f};
    Vector2 max{0.5f};

    bool operator==(const Anchors&) const = default;
};

// Gives an object a rectangle inside the nearest one above it, and keeps its transform at the rectangle's pivot. Moving
// the transform moves the rectangle. On an overlay canvas a world position is a screen point.
//
//     "RectTransform": {"anchors": "TopRight", "position": [-100, -100], "size": 140}
//     "RectTransform": {"anchors": "Stretch", "size": -40}      a margin of 20 all round
//     "RectTransform": "Stretch"
class RectTransform final : public Component {
public:
    // The object's rectangle; one that has none gets one that fills its parent.
    static RectTransform& Of(GameObject& object);

    // From the anchors to the pivot, in canvas units.
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 value);
    // Like the transform's own, but also right in a tree that has never been active.
    void SetPosition(const Vector3& worldPosition);

    // The whole extent, whatever the anchors span.
    Vector2 Size() const { return LocalRect().Size(); }
    void SetSize(Vector2 value);

    const Anchors& GetAnchors() const { return anchors; }
    void SetAnchors(const Anchors& value);
    Vector2 Pivot() const { return pivot; }

    // In the object's own space, whose origin is the pivot.
    const Rect& LocalRect() const;
    // Puts it on that stretch of one axis of its parent's space; the anchors close to a point on that axis.
    void SetSpan(int axis, float min, float length);

    // The point of its own space that is seen at that screen point; zero when its plane is not seen there.
    Vector2 ScreenToLocal(Vector2 screenPoint) const;
    bool ContainsScreenPoint(Vector2 screenPoint) const;
    // The screen area about its four corners.
    Rect ScreenRect() const;

    static constexpr std::string_view Shorthand = "anchors";
    REFLECT(RectTransform, Component, anchors, pivot, position, size)

private:
    friend class Canvas;

    void Awake() override;
    void OnFieldsChanged() override;
    void OnTransformChanged() override;

    void EnsurePlaced() const;
    // Works out the rectangle, and those below it if it has changed.
    void Place();
    static void PlaceBelow(const GameObject& object);
    void CoverScreen(float scale);
    void AdoptTransformMove();
    void MoveTransform();
    bool IsInWorld() const;
    Rect ParentRect() const;
    std::optional<Vector2> Project(Vector2 screenPoint) const;

    Anchors anchors;
    Vector2 pivot{0.5f};
    Vector2 position;
    Vector2 size; // added to what the anchors span

    bool isPlaced = false;
    Rect rect;
    Vector2 anchorPoint;    // in the parent's space
    Vector2 placedPosition; // `position` when the transform was last moved
    Vector2 placedAt;       // where that put the transform
    const Transform* placedUnder = nullptr;
};

} // namespace Engine
