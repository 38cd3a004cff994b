#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "venmora/common/Namespaces.h"

namespace Engine {
class Camera;
class RenderTexture;
} // namespace Engine

namespace Borvale {

// A development tool that photographs what a camera sees into a PNG file. tools/make_icons.cpp drives it.
class IconCreator : public Component {
public:
    // Writes <data folder>/<fileName>.png half a second from now. The camera goes on drawing into the texture.
    TaskHandle StartCreateIcon();
    // Replaces a file of that name. Throws on failure.
    void SaveRenderTexture(const std::filesystem::path& filePath) const;

    Asset<RenderTexture> renderTexture; // its size is the icon's
    std::string fileName;
    Ref<Camera> targetCamera;

    REFLECT(IconCreator, Component, renderTexture, fileName, targetCamera)

private:
    Routine Capture() const;
};

} // namespace Borvale
