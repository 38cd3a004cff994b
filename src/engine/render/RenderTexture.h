#pragma once

#include "engine/base/Task.h"
#include "engine/render/Texture.h"

namespace Engine {

// A texture that cameras and blits draw into. It starts as all zero, and stays so when there is no graphics device.
// In content: {"$type": "RenderTexture", "size": [256, 256]}.
class RenderTexture : public Texture {
public:
    RenderTexture() = default;
    explicit RenderTexture(Vector2Int size, PixelFormat format = PixelFormat::Rgba8);

    // One from the pool, holding whatever it last held. It goes back when its last handle is dropped.
    static Asset<RenderTexture> Temporary(Vector2Int size, PixelFormat format = PixelFormat::Rgba8);

    void Clear(Color color);

    // Waits for everything that has been drawn into it.
    Image Read() const;
    // What it holds at this call, some frames later and without a stall. An image without bytes when the device fails.
    Task<Image> ReadAsync() const;

    void OnLoaded() override;

    REFLECT(RenderTexture, Texture, size, format)

private:
    std::shared_ptr<GpuTexture> Upload() const override;
};

} // namespace Engine
