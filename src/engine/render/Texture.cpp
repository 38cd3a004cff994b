/*
 * Keeps a picture's pixels and uploads them when drawing first asks for the device's copy.
 */
#include "engine/render/Texture.h"

#include "engine/base/Error.h"
#include "engine/render/GpuTexture.h"

namespace Engine {

void Texture::SetImage(Image image) {
    // A blank image of the same size and format tells how many bytes there should be.
    if (image.bytes.size() != Image(image.size, image.format).bytes.size())
        Fail("{} bytes do not make an image of {} x {}", image.bytes.size(), image.size.x, image.size.y);
    size = image.size;
    format = image.format;
    pixels = std::move(image);
    // Makes the next OnDevice upload again.
    gpu.reset();
}

GpuTexture& Texture::OnDevice() const {
    if (!gpu) gpu = Upload();
    return *gpu;
}

std::shared_ptr<GpuTexture> Texture::Upload() const {
    NoteOpacity(pixels);
    return std::make_shared<GpuTexture>(pixels, GpuTexture::Mipmaps::No);
}

} // namespace Engine
