#pragma once

#include "engine/render/GlObject.h"
#include "engine/render/Image.h"

namespace Engine {

class GpuTexture;

// A copy of a texture's texels on its way from the graphics device to main memory.
class ReadBack {
public:
    ReadBack(GpuTexture& texture, PixelFormat format);
    ~ReadBack() { glDeleteSync(fence); }

    bool IsReady() const;
    // Waits unless it is ready. An image without bytes when the device fails.
    Image Take() const;

private:
    // Only four channels at a time can be read on every device.
    GLsizeiptr ByteCount() const { return (format == PixelFormat::RFloat ? sizeof(Color) : 4) * size.x * size.y; }

    Vector2Int size;
    PixelFormat format;
    GlBuffer buffer;
    GLsync fence;
};

} // namespace Engine
