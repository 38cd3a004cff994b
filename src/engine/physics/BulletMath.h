/*
 * Copies vectors, rotations and poses between the engine's types and Bullet's, with no change of
 * axes or units.
 */
#pragma once

// Conversions to and from Bullet, for this folder's .cpp files.

#include "engine/base/Math.h"

#include <LinearMath/btTransform.h>

namespace Engine {

inline btVector3 ToBullet(const Vector3& vector) {
    return {vector.x, vector.y, vector.z};
}

inline btTransform ToBullet(const Vector3& position, const Quaternion& rotation) {
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(position));
}

inline Vector3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

// The engine's quaternion is built with w first and Bullet's with w last; mixing them up would
// compile and turn things wrongly.
inline Quaternion FromBullet(const btQuaternion& rotation) {
    return {rotation.w(), rotation.x(), rotation.y(), rotation.z()};
}

} // namespace Engine
