#include "engine/render/Image.h"

#include "support/Harness.h"

namespace Engine {
namespace {

// Gives every pixel a grey of its own: x + 10y, out of 255.
Image Ramp(Vector2Int size, PixelFormat format) {
    Image image(size, format);
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) image.Set({x, y}, Color::White() * (static_cast<float>(x + 10 * y) / 255));
    return image;
}

float Grey(const Image& image, Vector2Int pixel) {
    return image.At(pixel).r * 255;
}

TEST(Image, HalvingAveragesTheTwoByTwoBeneathAndKeepsASideOfOne) {
    struct Case {
        Vector2Int size;
        Vector2Int half;
        Vector2Int pixel;
        float grey; // at that pixel of the half
    };
    const Case cases[] = {
        {{4, 4}, {2, 2}, {1, 1}, (22 + 23 + 32 + 33) / 4.0f},
        {{5, 3}, {2, 1}, {1, 0}, (2 + 3 + 12 + 13) / 4.0f}, // the odd last column and row drop out
        {{3, 1}, {1, 1}, {0, 0}, (0 + 1) / 2.0f},
        {{1, 4}, {1, 2}, {0, 1}, (20 + 30) / 2.0f},
        {{1, 1}, {1, 1}, {0, 0}, 0},
    };
    for (const PixelFormat format : {PixelFormat::Rgba8, PixelFormat::R8}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.size.x << " x " << c.size.y);
            const Image half = Ramp(c.size, format).Halved();
            EXPECT_EQ(half.size, c.half);
            EXPECT_EQ(half.format, format);
            EXPECT_NEAR(Grey(half, c.pixel), c.grey, 0.5f);
        }
    }
    EXPECT_THROW(Image({2, 2}, PixelFormat::RFloat).Halved(), Error);
}

} // namespace
} // namespace Engine
