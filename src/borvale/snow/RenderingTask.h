#pragma once

#include "engine/base/Ref.h"
#include "venmora/ingame/paint/SDFPainter.h"

namespace Engine {
class Terrain;
} // namespace Engine

namespace Borvale {

class GroundSnowRenderingInstance;

// The paint of one chunk of ground snow. Red is the height of snow: thin cover up to NATURAL_SNOW_PILEUP_MAX, and a
// standing block above that. Alpha changes with it, but starts at 1, so that ground which nothing has touched is white.
// Every pass is confined to the texels that it can change, and the surface is baked only as it is seen.
class RenderingTask : public Tracked {
public:
    static constexpr Vector2Int TEXTURE_SIZE{512, 512};
    static constexpr float NATURAL_SNOW_PILEUP_MAX = 0.75f;
    static constexpr float SNOW_PILEUP_AMOUNT = 0.01f;

    RenderingTask(GroundSnowRenderingInstance& chunk, Ref<Terrain> terrain);

    // Paints the queued circles in one pass.
    void PaintCircles();
    // The squares are in world x and z, and the material is the placement material.
    void PaintSquare(Material& material, const Rect& square, float fillRate, bool onlyLowers);
    // Writes the square where it lies in this chunk, but into another texture of the same size.
    void StampSquare(Material& material, const Rect& square, float fillRate, RenderTexture& target) const;
    // Lets snow fall there from now on.
    void AddPileUpSquare(Material& material, const Rect& square);
    // One snowfall.
    void PileUp();

    // The circles of this frame.
    std::vector<Vector3> paintCircles;
    std::vector<Color> paintColors;
    std::vector<SDFPainter::CirclePaintMode> modes;

    Ref<GroundSnowRenderingInstance> instance;
    Asset<RenderTexture> paintBuffer;
    SDFPainter sdfPainter;

private:
    // A place where snowfall may still make a difference.
    struct Hollow {
        Rect area;
        int pileUpsLeft;
    };

    void SetUpSurface(Ref<Terrain> terrain);
    void AddHollow(const Rect& area);

    std::vector<Hollow> hollows;
};

} // namespace Borvale
