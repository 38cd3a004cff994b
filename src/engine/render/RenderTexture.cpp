/*
 * Provides textures to draw into, pools temporary ones and reads them back. Both ways of reading
 * go through ReadBack: Read takes the result at once and waits, while ReadAsync starts the copy
 * and leaves the rest to Collect. Without a device, clearing does nothing and reading gives zeros.
 */
#include "engine/render/RenderTexture.h"

#include "engine/base/Error.h"
#include "engine/base/Time.h"
#include "engine/render/GpuTexture.h"
#include "engine/render/Graphics.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/ReadBack.h"

namespace Engine {
namespace {

constexpr size_t MostKeptTemporaries = 32;
constexpr int LongestSide = 8192;

// Takes everything by value, since the coroutine outlives the call and perhaps the texture. It
// waits one frame at least. In repeatable time it waits exactly one and lets Take block, so that
// the device's speed does not decide the frame of the result.
Task<Image> Collect(std::unique_ptr<ReadBack> readBack, Vector2Int size, PixelFormat format) {
    do co_await NextFrame();
    while (readBack && !Time::IsRepeatable() && !readBack->IsReady());
    co_return readBack ? readBack->Take() : Image(size, format);
}

} // namespace

RenderTexture::RenderTexture(Vector2Int size, PixelFormat format) {
    this->size = size;
    this->format = format;
    // Applies the same size check as for a texture read from content.
    RenderTexture::OnLoaded();
}

void RenderTexture::OnLoaded() {
    if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > LongestSide)
        Fail("a render texture cannot be {} x {}", size.x, size.y);
}

Asset<RenderTexture> RenderTexture::Temporary(Vector2Int size, PixelFormat format) {
    auto& pool = Graphics::Current().temporaries;
    // A count of 1 means that the pool's own handle is the last one.
    const auto isFree = [](const Asset<RenderTexture>& texture) { return texture.Owner().use_count() == 1; };
    for (const auto& texture : pool)
        if (isFree(texture) && texture->size == size && texture->format == format) return texture;
    // Reached when nothing free matches. At 32 entries all free ones go, whatever their size;
    // those in use stay, so the pool can grow past 32.
    if (pool.size() >= MostKeptTemporaries) std::erase_if(pool, isFree);
    return pool.emplace_back(MakeAsset<RenderTexture>(size, format));
}

void RenderTexture::Clear(Color color) {
    if (Graphics::Device()) GraphicsDevice::Clear(OnDevice(), color);
}

Image RenderTexture::Read() const {
    if (!Graphics::Device()) return Image(size, format);
    Image image = ReadBack(OnDevice(), format).Take();
    if (image.bytes.empty()) Fail("The graphics device cannot read the texture back");
    return image;
}

Task<Image> RenderTexture::ReadAsync() const {
    // The copy is queued here, before any waiting, so later drawing does not show in the result.
    return Collect(Graphics::Device() ? std::make_unique<ReadBack>(OnDevice(), format) : nullptr, size, format);
}

std::shared_ptr<GpuTexture> RenderTexture::Upload() const {
    return std::make_shared<GpuTexture>(Image(size, format), GpuTexture::Mipmaps::No);
}

} // namespace Engine
