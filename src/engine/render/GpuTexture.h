#pragma once

#include "engine/render/GlObject.h"
#include "engine/render/Image.h"

#include <optional>

namespace Engine {

// A texture on the graphics device, which can also be drawn into.
class GpuTexture {
public:
    enum class Depth { Plain, Compared };
    enum class Mipmaps { No, Yes };

    GpuTexture(Vector2Int size, Depth depth);
    GpuTexture(const Image& image, Mipmaps mipmaps);

    void Bind(int unit) const;
    // Throws when the device cannot draw into this format.
    GLuint Framebuffer();
    // Into the bound framebuffer, which brings its own depth. Throws unless the two can be drawn into together.
    void AttachAsColor(GLenum framebufferTarget) const;

    const Vector2Int size;

private:
    void Allocate(GLenum storage, GLint filter, int levels);

    GlTexture texture;
    GLenum attachment = GL_COLOR_ATTACHMENT0;
    std::optional<GlFramebuffer> framebuffer;
};

} // namespace Engine
