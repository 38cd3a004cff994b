#pragma once

#include "engine/render/Texture.h"

namespace Engine {

// The texture of an .svg or .png file: "sprites/hud/Coin.svg". The size of a drawing is the width and height that it
// states, however finely it is rasterised.
//
// A drawing gives its nine-slice border on its root: <svg data-border="24"> or data-border="left bottom right top".
class Sprite : public Texture {
public:
    using Texture::Texture;

    void LoadFile(const std::filesystem::path& path) override;

    Vector4 border; // left, bottom, right and top, in the units of Size

private:
    void LoadDrawing(std::string text);
    std::shared_ptr<GpuTexture> Upload() const override;

    std::string drawing; // rasterised only for a graphics device
};

} // namespace Engine
