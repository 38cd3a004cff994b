#pragma once

#include "engine/base/Color.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace Engine {

enum class PixelFormat {
    Rgba8,
    R8,     // reads as (r, 0, 0, 1)
    Alpha8, // coverage: reads as (a, a, a, a), which is premultiplied white
    RFloat, // one 32-bit float, never filtered
};

// Pixels in main memory, row by row from the bottom left.
struct Image {
    Image() = default;
    // All zero.
    explicit Image(Vector2Int size, PixelFormat format = PixelFormat::Rgba8);
    Image(Vector2Int size, Color fill);

    // Both throw on failure. The file holds straight alpha, the image premultiplied alpha.
    static Image LoadPng(const std::filesystem::path& path);
    void SavePng(const std::filesystem::path& path) const;
    // Rasterises the drawing at that size.
    static Image FromSvg(std::string_view text, Vector2Int size);

    // Both throw for a pixel outside the image.
    Color At(Vector2Int pixel) const;
    void Set(Vector2Int pixel, Color color);

    // Whether no pixel lets anything behind it show through.
    bool IsOpaque() const;
    // A single-channel format keeps the red channel.
    Image Converted(PixelFormat target) const;
    // The next smaller level of a mipmap chain: half the size, rounded down but never below 1, each pixel the mean of
    // the two by two beneath it. Throws for floating-point pixels, which are never filtered.
    Image Halved() const;

    Vector2Int size;
    PixelFormat format = PixelFormat::Rgba8;
    std::vector<uint8_t> bytes;
};

} // namespace Engine
