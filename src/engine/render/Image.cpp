/*
 * Loads, draws, converts and saves pictures held as bytes in main memory. Whatever comes in
 * through SDL passes through Own, which throws on null, and then ToImage, which turns the rows
 * upside down and multiplies colour by alpha; SavePng undoes both. At and Set are the shared way
 * to a pixel: they find its bytes through OffsetOf and translate between the stored format and a
 * Color, and Converted and SavePng are built on them. IsOpaque and Halved work on the raw bytes
 * instead, so a new pixel format has to be considered there too.
 */
#include "engine/render/Image.h"

#include "engine/base/Error.h"

#include <SDL_image.h>

#include <cstring>

namespace Engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

size_t BytesPerPixel(PixelFormat format) {
    return format == PixelFormat::R8 || format == PixelFormat::Alpha8 ? 1 : 4;
}

// The column needs its own upper test, since x = 4 in an image 4 wide would land on the first
// pixel of the next row. A row too high is caught by the byte count. A negative coordinate wraps
// the unsigned offset, but is refused before the offset is used.
size_t OffsetOf(const Image& image, Vector2Int pixel) {
    const size_t offset = (static_cast<size_t>(pixel.y) * image.size.x + pixel.x) * BytesPerPixel(image.format);
    if (pixel.x < 0 || pixel.y < 0 || pixel.x >= image.size.x || offset >= image.bytes.size())
        Fail("There is no pixel ({}, {}) in an image of {} x {}", pixel.x, pixel.y, image.size.x, image.size.y);
    return offset;
}

// Rounds to the nearest step after clamping: 0.5 gives 127.5 and so 128, and 1.2 gives 255.
uint8_t ToByte(float channel) {
    return static_cast<uint8_t>(std::lround(Clamp01(channel) * 255));
}

// Takes ownership, so that the surface is freed on every way out, a throw included.
Surface Own(SDL_Surface* surface) {
    if (!surface) Fail("Cannot convert the picture: {}", SDL_GetError());
    return {surface, SDL_FreeSurface};
}

// Surfaces run from the top.
uint8_t* RowOf(const Surface& surface, int y) {
    // Row 0 of an image is the last of the surface: with h = 4, y = 0 gives row 3. The step is the
    // pitch, as a surface may pad its rows.
    return static_cast<uint8_t*>(surface->pixels) + (surface->h - 1 - y) * surface->pitch;
}

Image ToImage(const Surface& loaded) {
    // Whatever layout the file had, the loop below can count on four bytes in the order red,
    // green, blue, alpha.
    const Surface surface = Own(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    Image image({surface->w, surface->h});
    uint8_t* target = image.bytes.data();
    for (int y = 0; y < image.size.y; ++y) {
        const uint8_t* source = RowOf(surface, y);
        for (int x = 0; x < image.size.x; ++x, source += 4) {
            // Adding 127 rounds the division to the nearest: 200 at alpha 128 gives 25727 / 255 =
            // 100. At alpha 255 a channel stays as it is.
            for (int channel = 0; channel < 3; ++channel) *target++ = (source[channel] * source[3] + 127) / 255;
            *target++ = source[3];
        }
    }
    return image;
}

} // namespace

Image::Image(Vector2Int size, PixelFormat format) : size(size), format(format) {
    if (size.x < 1 || size.y < 1) Fail("An image cannot be {} x {}", size.x, size.y);
    // The product starts from a size_t, so it is not computed in int.
    bytes.resize(BytesPerPixel(format) * size.x * size.y);
}

Image::Image(Vector2Int size, Color fill) : Image(size) {
    Set({0, 0}, fill);
    // Set has written the first pixel alone; its four bytes are repeated over the rest. This
    // relies on the delegated constructor's default format, Rgba8.
    for (size_t i = 4; i < bytes.size(); ++i) bytes[i] = bytes[i % 4];
}

Image Image::LoadPng(const std::filesystem::path& path) {
    return ToImage(Own(IMG_Load(path.c_str())));
}

Image Image::FromSvg(std::string_view text, Vector2Int size) {
    // The stream reads the text in place, so it must not outlive it. It is closed here because the
    // SVG loader leaves that to its caller.
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
        SDL_RWFromConstMem(text.data(), static_cast<int>(text.size())), SDL_RWclose);
    if (!stream) Fail("The drawing is empty");
    return ToImage(Own(IMG_LoadSizedSVG_RW(stream.get(), size.x, size.y)));
}

void Image::SavePng(const std::filesystem::path& path) const {
    const Surface surface = Own(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32));
    for (int y = 0; y < size.y; ++y) {
        uint8_t* target = RowOf(surface, y);
        for (int x = 0; x < size.x; ++x) {
            const Color color = At({x, y});
            // Back to straight alpha, with no division at alpha 0. Rounding can cost a step: 200
            // at alpha 128 was stored as 100 and is written as 199.
            for (const float channel : {color.r, color.g, color.b})
                *target++ = color.a > 0 ? ToByte(channel / color.a) : 0;
            *target++ = ToByte(color.a);
        }
    }
    if (IMG_SavePNG(surface.get(), path.c_str()) != 0) Fail("Cannot write {}: {}", path.string(), SDL_GetError());
}

Color Image::At(Vector2Int pixel) const {
    const uint8_t* source = &bytes[OffsetOf(*this, pixel)];
    const auto channel = [&](int index) { return static_cast<float>(source[index]) / 255; };
    if (format == PixelFormat::Rgba8) return {channel(0), channel(1), channel(2), channel(3)};
    if (format == PixelFormat::Alpha8) return Color::White() * channel(0);
    float red = channel(0);
    // The float's bytes are copied out, as the vector holds plain bytes; the value read as a byte
    // above is dropped.
    if (format == PixelFormat::RFloat) std::memcpy(&red, source, sizeof red);
    return {red, 0, 0, 1};
}

// Byte formats clamp to 0 to 1, while RFloat keeps the value as given. Alpha8 stores red, which
// equals alpha for the premultiplied white that At returns, but not for other colours.
void Image::Set(Vector2Int pixel, Color color) {
    uint8_t* target = &bytes[OffsetOf(*this, pixel)];
    if (format == PixelFormat::Rgba8)
        for (const float channel : {color.r, color.g, color.b, color.a}) *target++ = ToByte(channel);
    else if (format == PixelFormat::RFloat)
        std::memcpy(target, &color.r, sizeof color.r);
    else
        *target = ToByte(color.r);
}

bool Image::IsOpaque() const {
    // Coverage counts as see-through without a look at the bytes, even if they are all 255. R8 and
    // RFloat read with alpha 1.
    if (format == PixelFormat::Alpha8) return false;
    if (format != PixelFormat::Rgba8) return true;
    for (size_t alpha = 3; alpha < bytes.size(); alpha += 4)
        if (bytes[alpha] != 255) return false;
    return true;
}

Image Image::Converted(PixelFormat target) const {
    // The same format gives an exact copy, without the way through Color.
    if (target == format) return *this;
    Image converted(size, target);
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) converted.Set({x, y}, At({x, y}));
    return converted;
}

Image Image::Halved() const {
    if (format == PixelFormat::RFloat) Fail("Floating-point pixels are never filtered, so have no smaller levels");
    // An odd last row or column is left out: 5 x 1 becomes 2 x 1, from columns 0 to 3.
    const Vector2Int half = glm::max(size / 2, Vector2Int(1));
    Image halved(half, format);
    const size_t pixelBytes = BytesPerPixel(format);
    const size_t rowBytes = pixelBytes * size.x;
    uint8_t* target = halved.bytes.data();
    for (int y = 0; y < half.y; ++y) {
        // A side of one pixel takes the same row or column twice.
        const uint8_t* lower = &bytes[2 * y * rowBytes];
        const uint8_t* upper = size.y > 1 ? lower + rowBytes : lower;
        for (int x = 0; x < half.x; ++x) {
            const size_t left = 2 * x * pixelBytes;
            const size_t right = size.x > 1 ? left + pixelBytes : left;
            for (size_t channel = 0; channel < pixelBytes; ++channel) {
                // Adding 2 before dividing by 4 rounds to the nearest, halves upwards: 1, 2, 2 and
                // 1 sum to 6 and give 2.
                const int sum =
                    lower[left + channel] + lower[right + channel] + upper[left + channel] + upper[right + channel];
                *target++ = static_cast<uint8_t>((sum + 2) / 4);
            }
        }
    }
    return halved;
}

} // namespace Engine
