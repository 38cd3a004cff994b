/*
 * Works out rectangles from those above them and keeps each transform at its rectangle's pivot.
 * Placing starts on demand: EnsurePlaced calls Place, which asks for the parent's rectangle and so
 * places that one first. Once a rectangle changes, Place carries on to those below. The transform
 * and the position can both be written from outside, and the records placedAt and placedPosition
 * tell which of them has moved since.
 */
#include "engine/ui/RectTransform.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"

namespace Engine {

RectTransform& RectTransform::Of(GameObject& object) {
    if (auto* found = object.GetComponent<RectTransform>()) return *found;
    auto added = std::make_unique<RectTransform>();
    // Set before the component is added, so that any placing this sets off already sees them.
    added->anchors = {Vector2(0), Vector2(1)};
    return static_cast<RectTransform&>(object.AddComponent(std::move(added)));
}

Vector2 RectTransform::AnchoredPosition() const {
    EnsurePlaced();
    const Vector2 local = transform->LocalPosition();
    // A transform that has moved since the last placing outweighs the stored position, which is
    // then out of date.
    return local == placedAt ? position : local - anchorPoint;
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    EnsurePlaced();
    position = value;
    MoveTransform();
}

void RectTransform::SetPosition(const Vector3& worldPosition) {
    EnsurePlaced();
    transform->SetPosition(worldPosition);
}

void RectTransform::SetSize(Vector2 value) {
    if (value == Size()) return;
    // Only the difference from the anchors' span is stored: 360 in a parent 400 wide, with anchors
    // from 0 to 1, gives -40.
    size = value - ParentRect().Size() * (anchors.max - anchors.min);
    Place();
}

void RectTransform::SetAnchors(const Anchors& value) {
    EnsurePlaced();
    if (std::exchange(anchors, value) != anchors) Place();
}

const Rect& RectTransform::LocalRect() const {
    EnsurePlaced();
    return rect;
}

void RectTransform::SetSpan(int axis, float min, float length) {
    EnsurePlaced();
    anchors.max[axis] = anchors.min[axis];
    size[axis] = length;
    Place();
    // Place has to run first, as it finds the anchor point for the closed anchors. With that at 0,
    // a min of 10, a length of 40 and a pivot of 0.5, the position is 30.
    position[axis] = min + length * pivot[axis] - anchorPoint[axis];
    MoveTransform();
}

Vector2 RectTransform::ScreenToLocal(Vector2 screenPoint) const {
    return Project(screenPoint).value_or(Vector2());
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
    const std::optional<Vector2> point = Project(screenPoint);
    // The rectangle can be read directly, since Project has already made sure that it is placed.
    return point && rect.Contains(*point);
}

Rect RectTransform::ScreenRect() const {
    EnsurePlaced();
    const Camera* camera = IsInWorld() ? &Camera::Main() : nullptr;
    Rect area{Vector2(INFINITY), Vector2(-INFINITY)};
    for (const Vector2& corner : {rect.min, {rect.min.x, rect.max.y}, rect.max, {rect.max.x, rect.min.y}}) {
        const Vector3 world = transform->TransformPoint({corner, 0});
        const Vector2 point = camera ? camera->WorldToScreenPoint(world) : world;
        area = {glm::min(area.min, point), glm::max(area.max, point)};
    }
    return area;
}

void RectTransform::Awake() {
    EnsurePlaced();
}

// MoveTransform also brings placedAt up to date, so the adopting in Place finds no move and leaves
// the written position alone.
void RectTransform::OnFieldsChanged() {
    // A written position outweighs an earlier move of the transform.
    if (isPlaced && position != placedPosition) MoveTransform();
    Place();
}

void RectTransform::OnTransformChanged() {
    // A plain move needs no work here, as it is adopted when the position is next read or the
    // rectangle placed.
    if (transform->Parent() != placedUnder) Place();
}

void RectTransform::EnsurePlaced() const {
    if (!isPlaced) const_cast<RectTransform*>(this)->Place();
}

void RectTransform::Place() {
    const Rect parent = ParentRect();
    placedUnder = transform->Parent();
    if (const auto* canvas = gameObject->GetComponent<Canvas>(); canvas && canvas->FillsScreen())
        CoverScreen(canvas->ScaleFactor());

    const Rect span{parent.min + parent.Size() * anchors.min, parent.min + parent.Size() * anchors.max};
    // An earlier move has to be measured from the old anchor point, so it is adopted before that
    // changes.
    if (isPlaced) AdoptTransformMove();
    anchorPoint = span.min + span.Size() * pivot;
    // Serves the first placing, when a transform set beforehand is measured from the anchor point
    // just found. Later it finds nothing new.
    AdoptTransformMove();
    MoveTransform();

    const Vector2 extent = span.Size() + size;
    // The pivot is the origin: an extent of 100 with a pivot of 0.25 runs from -25 to 75.
    const Rect before = std::exchange(rect, {-pivot * extent, (1.0f - pivot) * extent});
    // Rectangles below depend on this one's extent and pivot, not on where it stands, so a mere
    // move ends here. The flag is set before the children are placed, because they ask for this
    // rectangle.
    if (std::exchange(isPlaced, true) && rect == before) return;
    transform->Watch(*this);
    LayoutController::Invalidate(*gameObject);
    PlaceBelow(*gameObject);
}

void RectTransform::PlaceBelow(const GameObject& object) {
    for (const auto& child : object.Children()) {
        auto* rectangle = child->GetComponent<RectTransform>();
        // Objects without a rectangle are passed through, just as ParentRect looks past them on
        // the way up.
        rectangle ? rectangle->Place() : PlaceBelow(*child);
    }
}

void RectTransform::CoverScreen(float scale) {
    const Vector2 screen = Screen::Size();
    anchors = {};
    size = screen / scale;
    // Dividing by the parent's scale leaves the canvas at the wanted scale overall. Place must
    // have set placedUnder by now.
    transform->SetLocalScale(Vector3(scale) / (placedUnder ? placedUnder->Scale() : Vector3(1)));
    transform->SetPosition({screen * pivot, 0});
}

void RectTransform::AdoptTransformMove() {
    const Vector2 local = transform->LocalPosition();
    if (std::exchange(placedAt, local) != local) position = local - anchorPoint;
}

void RectTransform::MoveTransform() {
    placedPosition = position;
    placedAt = anchorPoint + position;
    transform->SetLocalPosition({placedAt, transform->LocalPosition().z});
}

bool RectTransform::IsInWorld() const {
    const auto* canvas = gameObject->GetComponentInParent<Canvas>();
    return canvas && canvas->Root().mode == Canvas::Mode::World;
}

Rect RectTransform::ParentRect() const {
    const Transform* parent = transform->Parent();
    const auto* above = parent ? parent->gameObject->GetComponentInParent<RectTransform>() : nullptr;
    return above ? above->LocalRect() : Rect();
}

std::optional<Vector2> RectTransform::Project(Vector2 screenPoint) const {
    EnsurePlaced();
    // A flattened transform has no inverse.
    if (transform->Scale().x == 0 || transform->Scale().y == 0) return {};
    if (!IsInWorld()) return transform->InverseTransformPoint({screenPoint, transform->Position().z});

    const Camera* camera = Camera::FindMain();
    if (!camera) return {};
    const Ray ray = camera->ScreenPointToRay(screenPoint);
    const Vector3 normal = transform->Forward();
    const float distance = glm::dot(transform->Position() - ray.origin, normal) / glm::dot(ray.direction, normal);
    // A ray along the plane gives an infinite distance or none at all, and a negative one means
    // that the plane lies behind the ray's origin.
    if (!std::isfinite(distance) || distance < 0) return {};
    return transform->InverseTransformPoint(ray.PointAt(distance));
}

} // namespace Engine
