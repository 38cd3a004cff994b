/*
 * A plain value of four floats whose arithmetic works channel by channel, alpha included, and does
 * not clamp, so results can leave the range from 0 to 1.
 */
#pragma once

#include "engine/base/Math.h"

namespace Engine {

// Display-space colour with straight alpha, each channel from 0 to 1. Opaque white unless told otherwise.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Vector4 ToVector() const { return {r, g, b, a}; }

    constexpr Color operator+(const Color& other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(const Color& other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    constexpr Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    // Fades as well as darkens: opaque white times 0.5 has alpha 0.5. Follow with WithAlpha to
    // keep the opacity.
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    // Compares floats exactly, so colours reached by different sums may count as different.
    bool operator==(const Color&) const = default;
};

} // namespace Engine
