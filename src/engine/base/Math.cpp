/*
 * Builds and blends rotations and measures angles. Input with no direction gives the identity or 0
 * instead of NaN, since Normalized returns an exact zero vector for it, which the callers compare
 * against.
 */
#include "engine/base/Math.h"

#include <fmt/core.h>
#include <glm/gtc/noise.hpp>

namespace Engine {

Quaternion Euler(const Vector3& degrees) {
    return AngleAxis(degrees.y, Axis::Up) * AngleAxis(degrees.x, Axis::Right) * AngleAxis(degrees.z, Axis::Forward);
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    const Vector3 unit = Normalized(axis);
    return unit == Vector3() ? Quaternion() : glm::angleAxis(glm::radians(degrees), unit);
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 z = Normalized(forward);
    if (z == Vector3()) return {};
    Vector3 x = Normalized(glm::cross(up, z));
    // When up runs along z the cross product vanishes and another axis stands in: for z = (0, 1,
    // 0), z.z is 0, so Forward is taken and x becomes (1, 0, 0).
    if (x == Vector3()) x = Normalized(glm::cross(z, std::abs(z.z) < 0.9f ? Axis::Forward : Axis::Up));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quaternion Lerp(const Quaternion& from, const Quaternion& to, float fraction) {
    const float t = Clamp01(fraction);
    // q and -q are the same turn, so a negative dot flips the target to stay on the short way.
    return glm::normalize(from * (1 - t) + (glm::dot(from, to) < 0 ? -to : to) * t);
}

Quaternion Slerp(const Quaternion& from, const Quaternion& to, float fraction) {
    return SlerpUnclamped(from, to, Clamp01(fraction));
}

Quaternion SlerpUnclamped(const Quaternion& from, const Quaternion& to, float fraction) {
    return glm::normalize(glm::slerp(from, to, fraction));
}

float Angle(const Vector3& first, const Vector3& second) {
    if (Normalized(first) == Vector3() || Normalized(second) == Vector3()) return 0;
    // Both arguments grow with the lengths alike, so neither vector need be a unit.
    return glm::degrees(std::atan2(glm::length(glm::cross(first, second)), glm::dot(first, second)));
}

float PerlinNoise(float x, float y) {
    return Clamp01(0.5f + 0.5f * glm::perlin(Vector2(x, y)));
}

std::string ToString(const Vector3& vector) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", vector.x, vector.y, vector.z);
}

} // namespace Engine
