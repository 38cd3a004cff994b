#pragma once

// Ground-plane and random helpers for vectors and rotations. Components are drawn in the order x, y, z.

#include "engine/base/Math.h"
#include "venmora/common/Namespaces.h"

namespace Venmora::Common {

inline Vector2 XZ(const Vector3& vector) {
    return {vector.x, vector.z};
}

inline Vector3 X0Z(const Vector3& vector) {
    return {vector.x, 0, vector.z};
}

namespace Vector2Extensions {

// Each component from -1 to 1.
Vector2 GetRandomizeVector();

} // namespace Vector2Extensions

namespace Vector3Extensions {

inline constexpr Vector3 xz{1, 0, 1};
inline constexpr Vector3 yz{0, 1, 1};

// Each component from -1 to 1.
Vector3 GetRandomizeVector();
// The same on the ground plane.
Vector3 GetRandomizeVectorXZ();

} // namespace Vector3Extensions

namespace QuatenionExtensions {

Quaternion GetRandomizeQuaternion();

} // namespace QuatenionExtensions

} // namespace Venmora::Common
