/*
 * Gives a picture or a depth buffer its storage on the device and lets passes sample it or draw
 * into it. Both constructors go through Allocate, which leaves the new texture bound, so the
 * parameter and upload calls after it reach this texture. A framebuffer is made only when one is
 * first asked for, and is then kept.
 */
#include "engine/render/GpuTexture.h"

#include "engine/base/Error.h"

#include <bit>

namespace Engine {
namespace {

// No shader reads this many textures, so making one in the middle of a pass unbinds nothing.
constexpr int SpareUnit = 15;

struct GlFormat {
    GLenum storage;
    GLenum channels;
    GLenum type;
    GLint filter;
};

GlFormat ToGl(PixelFormat format) {
    if (format == PixelFormat::Rgba8) return {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, GL_LINEAR};
    // OpenGL ES 3.0 does not promise linear filtering for 32-bit floats, hence the nearest filter.
    if (format == PixelFormat::RFloat) return {GL_R32F, GL_RED, GL_FLOAT, GL_NEAREST};
    return {GL_R8, GL_RED, GL_UNSIGNED_BYTE, GL_LINEAR};
}

} // namespace

GpuTexture::GpuTexture(Vector2Int size, Depth depth) : size(size), attachment(GL_DEPTH_ATTACHMENT) {
    if (depth == Depth::Plain) {
        Allocate(GL_DEPTH_COMPONENT24, GL_NEAREST, 1);
    } else {
        // With comparison on, a linear filter can blend the results of neighbouring depth tests,
        // which softens shadow edges; plain depth has to be read unfiltered.
        Allocate(GL_DEPTH_COMPONENT16, GL_LINEAR, 1);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    }
}

GpuTexture::GpuTexture(const Image& image, Mipmaps mipmaps) : size(image.size) {
    const GlFormat format = ToGl(image.format);
    const auto longestSide = static_cast<unsigned>(std::max(size.x, size.y));
    // Counts the levels down to a single texel: a longest side of 300 gives 9, for 300, 150, 75,
    // 37, 18, 9, 4, 2 and 1.
    const int levels = mipmaps == Mipmaps::Yes ? std::bit_width(longestSide) : 1;
    Allocate(format.storage, format.filter, levels);
    // Rows are read without padding. At the default alignment of 4, a one-byte picture 3 texels
    // wide would be read 4 bytes to the row and come out skewed.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const auto upload = [&](const Image& level, int index) {
        glTexSubImage2D(GL_TEXTURE_2D, index, 0, 0, level.size.x, level.size.y, format.channels, format.type,
                        level.bytes.data());
    };
    upload(image, 0);
    // The single channel is stored as red and repeated in the other three, so a stored 0.5 is
    // sampled as 0.5 in all four.
    if (image.format == PixelFormat::Alpha8)
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    if (levels == 1) return;
    // Made here rather than by the device, which on a software rasteriser first compiles a shader for each size.
    Image level = image.Halved();
    for (int index = 1; index < levels; ++index, level = level.Halved()) upload(level, index);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}

// The storage is immutable, so this can run only once for each texture.
void GpuTexture::Allocate(GLenum storage, GLint filter, int levels) {
    Bind(SpareUnit);
    glTexStorage2D(GL_TEXTURE_2D, levels, storage, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void GpuTexture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
}

GLuint GpuTexture::Framebuffer() {
    if (framebuffer) return *framebuffer;
    // The read binding is set anew before every use, whereas a pass may be holding the other.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.emplace());
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture, 0);
    if (glCheckFramebufferStatus(GL_READ_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) return *framebuffer;
    // Dropping the incomplete framebuffer makes a later call check again instead of returning it.
    framebuffer.reset();
    Fail("The graphics device cannot draw into this texture of {} x {}", size.x, size.y);
}

void GpuTexture::AttachAsColor(GLenum framebufferTarget) const {
    if (attachment != GL_COLOR_ATTACHMENT0) Fail("A depth texture cannot take colour");
    glFramebufferTexture2D(framebufferTarget, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    if (glCheckFramebufferStatus(framebufferTarget) != GL_FRAMEBUFFER_COMPLETE)
        Fail("The graphics device cannot draw with depth into this texture of {} x {}", size.x, size.y);
}

} // namespace Engine
