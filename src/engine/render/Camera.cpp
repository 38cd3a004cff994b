/*
 * Converts between world, viewport and screen from the object's pose and the camera's settings.
 * HalfViewAt gives the size of the view at a distance, and both the projection matrix and the
 * point conversions rest on it, so that drawing and picking agree. Enabling and disabling keep the
 * list in Graphics that FindMain searches.
 */
#include "engine/render/Camera.h"

#include "engine/base/Error.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

Camera& Camera::Main() {
    if (Camera* camera = FindMain()) return *camera;
    Fail("There is no main camera");
}

Camera* Camera::FindMain() {
    Camera* lowest = nullptr;
    for (Camera* camera : Graphics::Current().cameras)
        if (!camera->targetTexture && (!lowest || camera->depth < lowest->depth)) lowest = camera;
    return lowest;
}

void Camera::CopyFrom(const Camera& other) {
    // Assigns the settings part alone and leaves the Component part, with its tie to its own
    // object, untouched.
    static_cast<CameraSettings&>(*this) = other;
    transform->SetPosition(other.transform->Position());
    transform->SetRotation(other.transform->Rotation());
}

void Camera::Render() const {
    Graphics::Current().DrawCamera(*this, targetTexture->OnDevice(), targetTexture->Format());
}

Vector2Int Camera::PixelSize() const {
    return targetTexture ? targetTexture->Size() : Screen::Size();
}

Vector2 Camera::HalfViewAt(float distance) const {
    const Vector2 size = PixelSize();
    // With a field of view of 90 at distance 10, tan(45°) makes the half height 10; a picture of
    // 1600 by 800 then has a half width of 20. An orthographic view is the same at every distance.
    const float halfHeight = orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) / 2);
    return {halfHeight * size.x / size.y, halfHeight};
}

Matrix4 Camera::WorldToClip() const {
    const Vector2 half = HalfViewAt(nearClip);
    // The frustum's sides are given at the near plane, which is why half is measured there. LH has
    // z grow forwards, and NO gives the depth range of -1 to 1 that OpenGL clips to.
    const Matrix4 projection = orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                                            : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
    // The inverse of the pose: points are first moved by the negative position, then turned back.
    return projection * glm::translate(glm::mat4_cast(glm::inverse(transform->Rotation())), -transform->Position());
}

Vector3 Camera::WorldToViewportPoint(const Vector3& point) const {
    const Vector3 local = glm::inverse(transform->Rotation()) * (point - transform->Position());
    const Vector2 half = HalfViewAt(local.z);
    // In perspective, a point level with the camera has a view of no size, and the division below
    // would fail.
    if (half.y == 0) return {0, 0, local.z};
    // A local x of 5 with a half width of 10 gives 0.75. Behind the camera, z is negative.
    return {Vector2(local) / half * 0.5f + 0.5f, local.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& point) const {
    return WorldToViewportPoint(point) * Vector3(PixelSize(), 1);
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& point) const {
    // Undoes WorldToViewportPoint: 0.75 becomes 0.5, and times a half width of 10 that is 5.
    const Vector3 local((Vector2(point) * 2.0f - 1.0f) * HalfViewAt(point.z), point.z);
    return transform->Position() + transform->Rotation() * local;
}

Ray Camera::ScreenPointToRay(Vector2 point) const {
    const Vector2 viewport = point / Vector2(PixelSize());
    const Vector3 origin = ViewportToWorldPoint({viewport, nearClip});
    // Taking the direction from two points of the same viewport position serves both projections,
    // but needs the far plane beyond the near one.
    return {origin, Normalized(ViewportToWorldPoint({viewport, farClip}) - origin)};
}

void Camera::OnEnable() {
    Graphics::Current().cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(Graphics::Current().cameras, this);
}

} // namespace Engine
