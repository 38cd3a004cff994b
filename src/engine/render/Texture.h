#pragma once

#include "engine/render/Image.h"
#include "engine/scene/Asset.h"

namespace Engine {

class GpuTexture;

// A picture that shaders can read, with (0, 0) at the bottom left. Colours in it are premultiplied by their alpha.
class Texture : public DataAsset {
public:
    Texture() = default;
    explicit Texture(Image image) { SetImage(std::move(image)); }

    // Replaces the pixels. They reach the graphics device when the texture is next drawn.
    void SetImage(Image image);

    Vector2Int Size() const { return size; }
    PixelFormat Format() const { return format; }

    // The device's copy, brought up to date. For the drawing code alone.
    GpuTexture& OnDevice() const;
    // Whether the device's copy lets nothing behind it show through; false until there is one.
    bool IsOpaque() const { return gpu && isOpaque; }

    REFLECT(Texture, DataAsset)

protected:
    virtual std::shared_ptr<GpuTexture> Upload() const;
    // For Upload, with the pixels that it sends.
    void NoteOpacity(const Image& uploaded) const { isOpaque = uploaded.IsOpaque(); }

    Vector2Int size{1};
    PixelFormat format = PixelFormat::Rgba8;
    Image pixels{size};

private:
    mutable std::shared_ptr<GpuTexture> gpu;
    mutable bool isOpaque = false;
};

} // namespace Engine
