#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "venmora/common/Namespaces.h"

namespace Borvale {

// Passes the picture of the camera on its object through a material, such as materials/snow/Frost.
class CustomPostProcess : public Component, public IPostProcess {
public:
    const Material* PostProcessMaterial() const override { return material.Get(); }

    Asset<Material> material; // empty leaves the picture as it is

    REFLECT(CustomPostProcess, Component, material)

private:
    void OnEnable() override { gameObject->RequireComponent<Camera>().rendersDepthTexture = true; }
};

} // namespace Borvale
