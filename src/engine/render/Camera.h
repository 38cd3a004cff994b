#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

namespace Engine {

class Material;
class RenderTexture;

// For a component on a camera's object: while it is enabled, the camera's picture passes through its material.
class IPostProcess {
public:
    virtual ~IPostProcess() = default;

    // It gets the picture as its main texture. Null leaves the picture as it is, and costs nothing.
    virtual const Material* PostProcessMaterial() const = 0;
};

// How a camera sees, and where its picture goes.
struct CameraSettings {
    float fieldOfView = 15; // vertical
    bool orthographic = false;
    float orthographicSize = 5; // half the height of the view
    float nearClip = 1;
    float farClip = 500;
    LayerMask cullingMask;
    Color background = Color::Black(); // on the screen, earlier cameras show through one that is not opaque
    int depth = 0;
    bool drawsShadows = true;
    bool rendersDepthTexture = false; // for a post-process shader that reads "_CameraDepthTexture"
    Asset<RenderTexture> targetTexture;

    REFLECT(CameraSettings, (), fieldOfView, orthographic, orthographicSize, nearClip, farClip, cullingMask, background,
            depth, drawsShadows, rendersDepthTexture, targetTexture)
};

// Draws what lies along its object's forward axis, every frame while it is enabled. Cameras with a target texture are
// drawn first, then those of the screen by rising depth.
class Camera : public Component, public CameraSettings {
public:
    // The enabled screen camera of the lowest depth. Main throws when there is none, FindMain gives null.
    static Camera& Main();
    static Camera* FindMain();

    // Takes over the other's settings and world pose.
    void CopyFrom(const Camera& other);
    // Draws into the target texture now, even when disabled. Throws without one.
    void Render() const;

    // Of the target texture, or else of the screen.
    Vector2Int PixelSize() const;
    Matrix4 WorldToClip() const;

    // The viewport runs from (0, 0) at the bottom left to (1, 1). In all of these z is the distance along the view.
    Vector3 WorldToViewportPoint(const Vector3& point) const;
    Vector3 WorldToScreenPoint(const Vector3& point) const;
    Vector3 ViewportToWorldPoint(const Vector3& point) const;
    // From the near plane, with a direction of length 1.
    Ray ScreenPointToRay(Vector2 point) const;

    REFLECT(Camera, (Component, CameraSettings))

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Half the width and height of what it sees at that distance.
    Vector2 HalfViewAt(float distance) const;
};

} // namespace Engine
