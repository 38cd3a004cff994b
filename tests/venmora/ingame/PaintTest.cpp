/*
 * Paints circles and whole textures on the graphics device and checks the result by reading texels
 * back, then does the same for the pixel counter. PainterTest holds a painter over a ground area
 * of 40 by 60 units, and its helpers turn ground points into texels of the current render texture.
 * Each paint pass moves the painter on to the next texture of its ring, so the tests fetch the
 * current one again for each look. Packed data and asynchronous counts come through callbacks, for
 * which the harness has to be stepped.
 */
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "support/Harness.h"
#include "venmora/ingame/paint/PixelCounter.h"
#include "venmora/ingame/paint/SDFPainter.h"

namespace Venmora::Ingame {
namespace {

using Mode = SDFPainter::CirclePaintMode;

Asset<Texture> Plain(Color color) {
    return MakeAsset<Texture>(Image({1, 1}, color));
}

// Alpha is scaled along with the colour, so Grey(0.8f) has an alpha of 0.8, and the alpha modes
// can be told apart by it.
Color Grey(float value) {
    return Color::White() * value;
}

// Two texels a unit.
struct PainterTest : testing::Test {
    static float RedAt(const RenderTexture& texture, Vector2 ground) {
        // The area begins at (10, 20), so the ground point (24, 50) is read at texel (28, 60).
        return texture.Read().At((ground - Vector2(10, 20)) * 2.0f).r;
    }
    float RedAt(Vector2 ground) const { return RedAt(*painter.currentRenderTexture(), ground); }
    Vector4 Corner() const { return painter.currentRenderTexture()->Read().At({0, 0}).ToVector(); }

    // Stands before the painter because members are built in this order and destroyed in reverse:
    // graphics are there for the painter's whole life.
    Harness harness{{.graphics = true}};
    // The area reaches from (10, 20) to (50, 80), which fits 80 by 120 texels; the last argument
    // is the number of textures in the ring.
    SDFPainter painter{{{10, 20}, {50, 80}}, 2, 80, 120, 2};
};

TEST_F(PainterTest, CirclesOverwriteAddAndSubtractInTheirOrder) {
    EXPECT_THAT(Corner(), IsNear(Vector4(0, 0, 0, 1)));
    // The first circle has its centre at (30, 50) and sets 0.6. On top of it the second gives 0.6
    // + 0.2 = 0.8, the third 0.6 - 0.2 = 0.4, and the last replaces what it covers with 0.2.
    painter.PaintCircles({painter.UV2PosParam({0.5f, 0.5f}, 10), {24, 50, 2}, {36, 50, 2}, {30, 56, 2}},
                         {Grey(0.6f), Grey(0.2f), Grey(0.2f), Grey(0.2f)},
                         {Mode::Overwrite, Mode::Addition, Mode::Subtract, Mode::Overwrite});
    EXPECT_NEAR(RedAt({24, 50}), 0.8f, 0.005f);
    EXPECT_NEAR(RedAt({36, 50}), 0.4f, 0.005f);
    EXPECT_NEAR(RedAt({30, 56}), 0.2f, 0.005f);
    EXPECT_NEAR(RedAt({30, 41}), 0.6f, 0.005f);
    // The point is 8 off the centre on both axes, a distance of about 11.3 against the radius of
    // 10.
    EXPECT_EQ(RedAt({38, 58}), 0) << "within the square about the circle, but outside the circle";
}

TEST_F(PainterTest, DropsTheCirclesBeyondThoseOfOnePass) {
    std::vector<Vector3> circles;
    // Rows of ten with a spacing of 4 and a radius of 1.5, so no circle touches another. A pass
    // takes 32: number 31 at (16, 34) is the last one painted, number 32 at (20, 34) the first one
    // dropped.
    for (int i = 0; i < 40; ++i) circles.emplace_back(12 + i % 10 * 4, 22 + i / 10 * 4, 1.5f);
    painter.PaintCircles(circles, std::vector(40, Grey(1)), std::vector(40, Mode::Addition));
    EXPECT_EQ(RedAt(circles[31]), 1);
    EXPECT_EQ(RedAt(circles[32]), 0);
}

TEST_F(PainterTest, ConfinedAndEmptyPassesKeepEveryStepOfTheRingWhole) {
    for (const int ringSize : {2, 3}) {
        SDFPainter ring(painter.area, 2, 80, 120, ringSize);
        const Asset<RenderTexture> first = ring.currentRenderTexture();
        for (int pass = 1; pass <= 7; ++pass) {
            const Image before = ring.currentRenderTexture()->Read();
            if (pass % 3 == 0)
                ring.PaintCircles({}, {}, {});
            else
                ring.PaintCircle(10 + pass * 5, 20 + pass * 7, 2, Grey(1), Mode::Addition);
            // The pass must leave the texture it started from untouched, as the previous step of
            // the ring.
            EXPECT_TRUE(ring.previousRenderTexture()->Read().bytes == before.bytes);
            // Empty passes move the ring on too: with three textures, the empty pass 3 comes back
            // to the first one.
            EXPECT_EQ(ring.currentRenderTexture() == first, pass % ringSize == 0);
            // The texture being painted may hold an older step, so all earlier circles must have
            // been carried over. Passes 3 and 6 painted nothing, hence 0 at their points.
            for (int earlier = 1; earlier <= pass; ++earlier)
                EXPECT_EQ(RedAt(*ring.currentRenderTexture(), {10 + earlier * 5, 20 + earlier * 7}), earlier % 3 != 0);
        }
    }
}

TEST_F(PainterTest, AdditionStopsAtItsCapAndLowersNothing) {
    painter.PaintCircle(30, 50, 3, Grey(1), Mode::Overwrite);
    // Red climbs through 0.2, 0.4 and 0.6, then stays at the cap of 0.75. The circle at 1 is
    // already above the cap and must not be pulled down to it.
    for (int i = 0; i < 5; ++i) painter.PaintTextureAddition(Plain(Grey(0.2f)), 0.75f);
    EXPECT_NEAR(RedAt({15, 25}), 0.75f, 0.005f);
    EXPECT_EQ(RedAt({30, 50}), 1);
}

TEST_F(PainterTest, OverwritesMultipliesAndBakesWholeTextures) {
    using enum SDFPainter::AlphaMode;
    // The colour is 0.8 * 0.5 = 0.4 in each mode. Alpha is multiplied to 0.4, kept at 0.8 or
    // replaced by 0.5.
    for (const auto& [mode, alpha] : {std::pair(Multiply, 0.4f), {Keep, 0.8f}, {Overwrite, 0.5f}}) {
        painter.PaintTextureOverwrite(Plain(Grey(0.8f)));
        painter.PaintTextureMultiply(Plain(Grey(0.5f)), mode);
        EXPECT_THAT(Corner(), IsNear(Vector4(0.4f, 0.4f, 0.4f, alpha), 0.01f));
    }
    RenderTexture baked(painter.pixelSize);
    painter.BakeTarget(baked);
    EXPECT_NEAR(RedAt(baked, {30, 50}), 0.4f, 0.005f);
}

TEST_F(PainterTest, APaintingSurvivesPackingAndUnpacking) {
    painter.PaintCircle(20, 70, 5, Grey(0.6f), Mode::Overwrite);
    const Image painted = painter.GetTextureR8();
    SDFPainter::Bytes packed;
    painter.GetRawTextureDataAsync([&](SDFPainter::Bytes bytes) { packed = std::move(bytes); });
    // Painted over before the callback has run, so the packed bytes must be those of the moment of
    // the request.
    painter.PaintTextureOverwrite(Plain(Grey(1)));
    ASSERT_TRUE(harness.StepUntil([&] { return !packed.empty(); }));

    Image restored(painter.pixelSize, PixelFormat::R8);
    restored.bytes = SDFPainter::DecompressRawTextureData(packed);
    painter.SetTexture(Texture(restored));
    // Paints nothing but moves the ring on, so the comparison also covers carrying the restored
    // painting over.
    painter.PaintCircles({}, {}, {});
    EXPECT_TRUE(painter.GetTextureR8().bytes == painted.bytes);
    EXPECT_NEAR(RedAt({20, 70}), 0.6f, 0.005f);
}

TEST(PixelCounterTest, CountsExactlyAtEverySize) {
    Harness harness({.graphics = true});
    for (const Vector2Int& size : {Vector2Int(1, 1), {3, 1}, {75, 75}, {300, 7}, {37, 101}, {512, 256}}) {
        Image marks(size, Color::Black());
        int marked = 0;
        // Walks back from the last texel in steps of 1 to 5, so the far corner is marked at each
        // size. At 3 by 1, index 2 is marked and the step of 3 ends the loop, leaving marked at 1.
        for (int i = size.x * size.y - 1; i >= 0; i -= 1 + i % 5, ++marked)
            marks.Set({i % size.x, i / size.x}, Color::White());
        const auto marking = MakeAsset<Texture>(marks);
        const auto blank = MakeAsset<Texture>(Image(size, Color::Black()));
        EXPECT_EQ(PixelCounter::CountPixel(marking), marked);
        EXPECT_EQ(PixelCounter::CountPixel(blank, marking), marked);
        EXPECT_EQ(PixelCounter::CountPixel(marking, marking), 0);

        std::vector<int> counts;
        PixelCounter::AsyncCountPixel(marking, [&](int count) { counts.push_back(count); });
        PixelCounter::AsyncCountPixel(blank, blank, [&](int count) { counts.push_back(count); });
        // Two frames must be enough for both callbacks, which arrive in the order of the requests.
        harness.Step(2);
        EXPECT_THAT(counts, testing::ElementsAre(marked, 0));
    }
}

} // namespace
} // namespace Venmora::Ingame
