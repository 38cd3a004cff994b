#pragma once

// Vectors, rotations and the everyday operations on them. Space is left-handed: +x right, +y up, +z forward.
// Angles are in degrees. Interpolations clamp their fraction unless they are called unclamped.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <string>

namespace Engine {

// All of these start as zero, or as the identity.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Vector3Int = glm::ivec3;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

namespace Axis {
inline constexpr Vector3 Right{1, 0, 0};
inline constexpr Vector3 Up{0, 1, 0};
inline constexpr Vector3 Forward{0, 0, 1};
} // namespace Axis

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

template <class T>
T LerpUnclamped(const T& from, const T& to, float fraction) {
    return from + (to - from) * fraction;
}

template <class T>
T Lerp(const T& from, const T& to, float fraction) {
    return LerpUnclamped(from, to, Clamp01(fraction));
}

// Where `value` lies between the bounds, from 0 to 1; 0 when the bounds are equal.
inline float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

// The whole number at or below `value`, held to a million either way, since a position read from a file can be
// anywhere; NaN gives 0.
inline int FloorToInt(float value) {
    constexpr float Farthest = 1e6;
    return value == value ? static_cast<int>(std::clamp(std::floor(value), -Farthest, Farthest)) : 0;
}

template <glm::length_t Size>
float SqrLength(const glm::vec<Size, float>& vector) {
    return glm::dot(vector, vector);
}

// The unit vector, or zero for a vector too short to have a direction.
template <glm::length_t Size>
glm::vec<Size, float> Normalized(const glm::vec<Size, float>& vector) {
    const float length = glm::length(vector);
    return length > 0.00001f ? vector / length : glm::vec<Size, float>(0);
}

// Turns about z, then x, then y. A positive x pitches down.
Quaternion Euler(const Vector3& degrees);
// The identity for an axis of no length.
Quaternion AngleAxis(float degrees, const Vector3& axis);
// The rotation that points +z along `forward`; the identity when that has no length.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Axis::Up);

// Rotations are interpolated the short way round.
Quaternion Lerp(const Quaternion& from, const Quaternion& to, float fraction);
Quaternion Slerp(const Quaternion& from, const Quaternion& to, float fraction);
Quaternion SlerpUnclamped(const Quaternion& from, const Quaternion& to, float fraction);

// The unsigned angle between two directions; 0 when either has no length.
float Angle(const Vector3& first, const Vector3& second);

// Smooth noise from 0 to 1.
float PerlinNoise(float x, float y);

// "(1.00, 2.00, 3.00)"
std::string ToString(const Vector3& vector);

} // namespace Engine
