#pragma once

#include "engine/render/Camera.h"
#include "venmora/common/VectorExtensions.h"

namespace Borvale {

// How far to drag a finger from where it went down for the player to walk that way.
inline Vector2 StickDragFor(const Vector3& direction) {
    constexpr float Reach = 60;
    const Transform& camera = *Camera::Main().transform;
    const Vector2 onScreen{glm::dot(direction, camera.Right()), glm::dot(direction, Normalized(X0Z(camera.Forward())))};
    return Normalized(onScreen) * Reach;
}

} // namespace Borvale
