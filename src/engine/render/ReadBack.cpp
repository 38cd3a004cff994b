/*
 * Copies texels to main memory in two steps, so that the CPU need not wait for the device. The
 * constructor queues the copy into a pixel buffer and a fence behind it; IsReady polls the fence,
 * and Take maps the buffer and drops the channels that the format does not keep.
 */
#include "engine/render/ReadBack.h"

#include "engine/render/GpuTexture.h"

#include <cstring>

namespace Engine {

ReadBack::ReadBack(GpuTexture& texture, PixelFormat format) : size(texture.size), format(format) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, texture.Framebuffer());
    glBindBuffer(GL_PIXEL_PACK_BUFFER, buffer);
    glBufferData(GL_PIXEL_PACK_BUFFER, ByteCount(), nullptr, GL_STREAM_READ);
    // With a pack buffer bound, the last argument is an offset into it, not an address.
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, format == PixelFormat::RFloat ? GL_FLOAT : GL_UNSIGNED_BYTE, nullptr);
    fence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
}

bool ReadBack::IsReady() const {
    // A timeout of 0 makes this a poll, and the flush sees to it that the fence gets to the
    // device. A failed wait counts as ready, so that polling ends.
    return glClientWaitSync(fence, GL_SYNC_FLUSH_COMMANDS_BIT, 0) != GL_TIMEOUT_EXPIRED;
}

Image ReadBack::Take() const {
    Image image(size, format);
    glBindBuffer(GL_PIXEL_PACK_BUFFER, buffer);
    const auto* source =
        static_cast<const uint8_t*>(glMapBufferRange(GL_PIXEL_PACK_BUFFER, 0, ByteCount(), GL_MAP_READ_BIT));
    if (!source) return {};
    const size_t count = size.x * size.y;
    const size_t keptBytes = image.bytes.size() / count;
    const size_t readBytes = ByteCount() / count;
    if (keptBytes == readBytes)
        std::memcpy(image.bytes.data(), source, image.bytes.size());
    else
        for (size_t i = 0; i < count; ++i) std::memcpy(&image.bytes[i * keptBytes], source + i * readBytes, keptBytes);
    // Unmapping reports false when the buffer's contents were lost meanwhile.
    return glUnmapBuffer(GL_PIXEL_PACK_BUFFER) ? std::move(image) : Image();
}

} // namespace Engine
