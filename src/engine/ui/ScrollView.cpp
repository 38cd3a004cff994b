/*
 * Moves the content after the finger during a drag, then lets it coast and spring back once the
 * finger lifts. OnDrag places the content straight from the pointer, while LateUpdate measures in
 * each frame how far it went and keeps that as the velocity for the release. Both lean on
 * Overshoot, which is zero while the content is in bounds.
 */
#include "engine/ui/ScrollView.h"

#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

// Rates of exponential decay, per second.
constexpr float Friction = 3;
constexpr float SpringRate = 14;
constexpr float VelocitySmoothing = 20;

constexpr float PullResistance = 0.65f; // the part of a pull beyond the bounds that the content does not follow
constexpr float RestingLength = 0.05f;

} // namespace

void ScrollView::OnBeginDrag(const Pointer& pointer) {
    isDragging = true;
    velocity = {};
    lastPosition = content->AnchoredPosition();
    // Taken from the point of the press, so the content also makes up the distance between that
    // point and the start of the drag.
    grabOffset = lastPosition - RectTransform::Of(*gameObject).ScreenToLocal(pointer.pressPosition);
}

void ScrollView::OnDrag(const Pointer& pointer) {
    const Vector2 pulledTo = RectTransform::Of(*gameObject).ScreenToLocal(pointer.position) + grabOffset;
    // Overshoot points back inside, so a pull 100 units too far gives -100 * 0.65 and leaves the
    // content 35 units out.
    const Vector2 position = pulledTo + Overshoot(pulledTo) * PullResistance;
    // FreeAxes is 0 or 1 on each axis, so a locked axis keeps the position it has.
    content->SetAnchoredPosition(glm::mix(content->AnchoredPosition(), position, FreeAxes()));
}

void ScrollView::OnEndDrag(const Pointer&) {
    isDragging = false;
}

void ScrollView::OnDisable() {
    isDragging = false;
    velocity = {};
}

void ScrollView::LateUpdate() {
    const float deltaTime = Time::UnscaledDeltaTime();
    // The velocity below is a division by deltaTime, so a frame without duration must not get
    // there.
    if (!content || deltaTime <= 0) return;
    const Vector2 position = content->AnchoredPosition();
    if (isDragging) {
        const Vector2 moved = position - std::exchange(lastPosition, position);
        velocity = Lerp(velocity, moved / deltaTime, VelocitySmoothing * deltaTime);
        return;
    }

    const Vector2 overshoot = Overshoot(position);
    // Out of bounds the velocity dies at 28 per second instead of 3, so that a flick soon gives
    // way to the spring.
    velocity *= std::exp(-(overshoot == Vector2() ? Friction : 2 * SpringRate) * deltaTime);
    // The exponential makes the spring independent of the frame rate: at 60 frames per second each
    // frame covers about 21% of what is left.
    const Vector2 move = velocity * deltaTime + overshoot * (1 - std::exp(-SpringRate * deltaTime));
    // A decay never quite arrives. Once a frame's move is under 0.05 units the velocity is
    // dropped, and if less than 1 unit of overshoot is left, the whole of it is taken at once.
    if (glm::length(move) < RestingLength) velocity = {};
    content->SetAnchoredPosition(position +
                                 (glm::length(move) < RestingLength && glm::length(overshoot) < 1 ? overshoot : move));
}

Vector2 ScrollView::Overshoot(Vector2 position) const {
    const Rect& view = RectTransform::Of(*gameObject).LocalRect();
    // Local and anchored position differ by an offset that the anchors set; with it, a position
    // can be tested without moving the content.
    const Vector2 origin = Vector2(content->transform->LocalPosition()) + position - content->AnchoredPosition();
    const Vector2 toMinEdge = view.min - (origin + content->LocalRect().min);
    // With a view from 0 to 100 and content from -250 to 50, toMinEdge.x is 250 and toMaxEdge.x is
    // 50, so the content has to move 50 to the right.
    const Vector2 toMaxEdge = view.max - (origin + content->LocalRect().max);
    // The left and top edges have the last word.
    return Vector2(std::min(std::max(0.0f, toMaxEdge.x), toMinEdge.x),
                   std::max(std::min(0.0f, toMinEdge.y), toMaxEdge.y)) *
           FreeAxes();
}

} // namespace Engine
