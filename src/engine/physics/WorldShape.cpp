/*
 * Answers overlap and ray questions about boxes, spheres, capsules and planes by treating each as
 * a box core grown by a radius. A test with a sphere or capsule searches along that shape's core
 * for a point close enough to the other core, while two flat shapes go through a separating-axis
 * test. Rays are turned into the shape's own frame, then met with a slab test or with quadratic
 * equations for the round surfaces.
 */
#include "engine/physics/WorldShape.h"

namespace Engine {
namespace {

constexpr float Never = std::numeric_limits<float>::infinity();
// For a core of half-length 1 the stride is down to about 0.000002 at the last check, after 19
// halvings.
constexpr int SegmentBisections = 20;

// From the nearest point of a box about the origin to the given one; zero inside.
Vector3 OffsetFromBox(const Vector3& point, const Vector3& half) {
    return point - glm::clamp(point, -half, half);
}

// The distance from a sphere's or capsule's core to a box has a single valley along that core.
bool RoundOverlaps(const WorldShape& round, const WorldShape& other) {
    // In the other shape's frame its core is an axis-aligned box about the origin, which
    // OffsetFromBox needs.
    const Quaternion toOther = glm::conjugate(other.rotation);
    const Vector3 middle = toOther * (round.center - other.center);
    const Vector3 axis = toOther * (round.rotation * Axis::Up);
    const float reach = round.radius + other.radius;
    float along = 0;
    float stride = round.halfExtents.y;
    for (int i = 0; i < SegmentBisections; ++i) {
        const Vector3 offset = OffsetFromBox(middle + axis * along, other.halfExtents);
        const float distance = glm::length(offset);
        if (distance <= reach) return true;
        // What is left to search lies within stride of this point, and the distance cannot shrink
        // by more than the way moved. With reach 1 and stride 2, a distance of 3.5 rules out the
        // rest.
        if (distance > reach + stride) return false;
        stride /= 2;
        // A positive dot product means that the distance grows along the axis, so the search steps
        // the other way.
        along -= std::copysign(stride, glm::dot(offset, axis));
    }
    return false;
}

bool BoxesOverlap(const WorldShape& first, const WorldShape& second) {
    const glm::mat3 firstAxes = glm::mat3_cast(first.rotation);
    const glm::mat3 secondAxes = glm::mat3_cast(second.rotation);
    const auto separates = [&](const Vector3& axis) {
        // The product with the matrix is the axis in that box's own frame; weighting its absolute
        // parts by the half extents gives half the box's extent along the axis.
        const float reach = glm::dot(glm::abs(axis * firstAxes), first.halfExtents) +
                            glm::dot(glm::abs(axis * secondAxes), second.halfExtents);
        return std::abs(glm::dot(axis, second.center - first.center)) > reach;
    };
    for (int i = 0; i < 3; ++i) {
        if (separates(firstAxes[i]) || separates(secondAxes[i])) return false;
        // Parallel edges give a zero cross product, which separates nothing because 0 > 0 is
        // false.
        for (int j = 0; j < 3; ++j)
            if (separates(glm::cross(firstAxes[i], secondAxes[j]))) return false;
    }
    return true;
}

// Where origin + direction * t comes to be that far from zero.
float EnterRadius(const Vector3& origin, const Vector3& direction, float radius) {
    const float approach = -glm::dot(origin, direction);
    const float discriminant = approach * approach - SqrLength(direction) * (SqrLength(origin) - radius * radius);
    // A zero direction makes approach 0 and leaves here, before the division. From (-5, 0, 0)
    // along +x with radius 1, approach is 5, the discriminant is 1 and the distance is 4.
    if (approach <= 0 || discriminant < 0) return Never;
    const float distance = (approach - std::sqrt(discriminant)) / SqrLength(direction);
    return distance >= 0 ? distance : Never;
}

float EnterCapsule(const Ray& ray, const Vector3& half, float radius) {
    constexpr Vector3 Level{1, 0, 1};
    const float side = EnterRadius(ray.origin * Level, ray.direction * Level, radius);
    // The hit on the endless cylinder counts only between the core's ends; beyond them the end
    // spheres decide.
    if (side != Never && std::abs(ray.PointAt(side).y) <= half.y) return side;
    return std::min(EnterRadius(ray.origin - half, ray.direction, radius),
                    EnterRadius(ray.origin + half, ray.direction, radius));
}

bool IsRound(const WorldShape& shape) {
    return shape.kind == WorldShape::Kind::Sphere || shape.kind == WorldShape::Kind::Capsule;
}

} // namespace

std::optional<float> DistanceInto(const Bounds& bounds, const Ray& ray) {
    float enter = 0;
    float leave = Never;
    for (int i = 0; i < 3; ++i) {
        const float toMin = bounds.min[i] - ray.origin[i];
        const float toMax = bounds.max[i] - ray.origin[i];
        // A ray parallel to these faces would divide by zero, and 0 / 0 on a face is NaN, so it
        // only has to lie between them.
        if (ray.direction[i] == 0) {
            if (toMin > 0 || toMax < 0) return {};
            continue;
        }
        enter = std::max(enter, std::min(toMin / ray.direction[i], toMax / ray.direction[i]));
        leave = std::min(leave, std::max(toMin / ray.direction[i], toMax / ray.direction[i]));
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

Bounds WorldShape::GetBounds() const {
    const Bounds core = Bounds{-halfExtents, halfExtents}.Transformed(glm::mat4_cast(rotation));
    return {center + core.min - radius, center + core.max + radius};
}

bool WorldShape::Overlaps(const WorldShape& other) const {
    if (IsRound(*this)) return RoundOverlaps(*this, other);
    return IsRound(other) ? RoundOverlaps(other, *this) : BoxesOverlap(*this, other);
}

std::optional<float> WorldShape::DistanceAlong(const Ray& ray) const {
    const Quaternion toLocal = glm::conjugate(rotation);
    const Ray local{toLocal * (ray.origin - center), toLocal * ray.direction};
    // An origin in or on the shape must leave here, since DistanceInto would report 0 for it.
    if (SqrLength(OffsetFromBox(local.origin, halfExtents)) <= radius * radius) return {};
    if (!IsRound(*this)) return DistanceInto({-halfExtents, halfExtents}, local);
    const float distance = EnterCapsule(local, halfExtents, radius);
    return distance == Never ? std::nullopt : std::optional(distance);
}

} // namespace Engine
