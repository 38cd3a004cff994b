/*
 * Holds the paint of one chunk and keeps three things in step with it: the stale patches of the
 * surface, the places where drifts may stand, and the hollows that snowfall has yet to fill.
 * Painting merely marks patches as stale. The surface asks for a bake when it is about to draw
 * them, and the handler set up here then turns the paint into paintBuffer.
 */
#include "borvale/snow/RenderingTask.h"

#include "borvale/snow/GroundSnowRenderingInstance.h"
#include "borvale/snow/SnowSurface.h"
#include "engine/base/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Transform.h"
#include "venmora/common/VectorExtensions.h"
#include "venmora/ingame/paint/Areas.h"

namespace Borvale {
namespace {

constexpr float AreaPrecision = 2;
constexpr int SWAPCHAIN = 2;
// 0.75 / 0.01 gives 75 snowfalls from bare ground to full cover, and one more makes up for what
// the cast may cut off.
constexpr int PileUpsToFill =
    static_cast<int>(RenderingTask::NATURAL_SNOW_PILEUP_MAX / RenderingTask::SNOW_PILEUP_AMOUNT) + 1;

Rect AreaOf(const Transform& chunk) {
    const Vector2 corner = XZ(chunk.Position());
    return {corner, corner + XZ(chunk.LocalScale())};
}

// The shader gets the square as shares of the texture: texels 128 to 256 of 512 become 0.25 to
// 0.5.
void SetSquare(Material& material, const Rect& texels, float fillRate, bool onlyLowers) {
    const Vector2 size = RenderingTask::TEXTURE_SIZE;
    material.properties.Set("_Color", Vector4(fillRate));
    material.properties.Set("_SquareRect", Vector4(texels.min / size, texels.max / size));
    material.properties.Set("_OverwriteZeroMode", onlyLowers ? 1.0f : 0.0f);
}

} // namespace

RenderingTask::RenderingTask(GroundSnowRenderingInstance& chunk, Ref<Terrain> terrain)
    : instance(&chunk),
      paintBuffer(MakeAsset<RenderTexture>(TEXTURE_SIZE)),
      sdfPainter(AreaOf(*chunk.transform), AreaPrecision, TEXTURE_SIZE.x, TEXTURE_SIZE.y, SWAPCHAIN) {
    // All zero, in alpha too: a snowfall must not whiten thawed ground that it does not reach.
    chunk.snowPilesUpTargetBuffer = MakeAsset<RenderTexture>(TEXTURE_SIZE);
    Guarded([&] { SetUpSurface(std::move(terrain)); });
}

void RenderingTask::SetUpSurface(Ref<Terrain> terrain) {
    SnowSurface& surface = *instance->meshRenderer;
    const Vector4 area(sdfPainter.area.min, sdfPainter.area.Size());
    // Copied, because _ChunkArea differs from chunk to chunk.
    sdfPainter.debugMaterial = surface.bakeMaterial->Copy();
    sdfPainter.debugMaterial->properties.Set("_ChunkArea", area);
    surface.OwnMaterial().properties.Set("_ChunkArea", area);
    surface.OwnMaterial().properties.Set(Material::MainTexture, paintBuffer);
    surface.Lay(sdfPainter.area, std::move(terrain));
    // The handler holds this, so a task must stay where it was built.
    surface.onBakeNeeded.Subscribe(
        this, [this](const Rect& stale) { sdfPainter.BakeTarget(*paintBuffer, sdfPainter.TexelsOf(stale)); });
}

void RenderingTask::PaintCircles() {
    sdfPainter.PaintCircles(paintCircles, paintColors, modes);
    for (const Vector3& circle : paintCircles) {
        const Rect area = SquareAbout(circle, circle.z);
        instance->meshRenderer->Invalidate(area);
        AddHollow(area);
    }
}

void RenderingTask::PaintSquare(Material& material, const Rect& square, float fillRate, bool onlyLowers) {
    const Rect texels = sdfPainter.TexelsOf(square);
    SetSquare(material, texels, fillRate, onlyLowers);
    sdfPainter.BlitMaterial(material, {}, texels);
    instance->meshRenderer->Invalidate(square);
    // A fill of 1 is a standing block and needs the finer mesh. One of 0.75 or less is thin cover,
    // which snowfall may top up.
    if (fillRate > NATURAL_SNOW_PILEUP_MAX)
        instance->meshRenderer->AllowDrifts(square);
    else
        AddHollow(square);
}

void RenderingTask::StampSquare(Material& material, const Rect& square, float fillRate, RenderTexture& target) const {
    const Rect texels = sdfPainter.TexelsOf(square);
    if (!HasArea(texels)) return;
    // Inside the square the shader has no use for a source, and nothing else is drawn.
    SetSquare(material, texels, fillRate, false);
    Graphics::Blit(nullptr, target, material, texels);
}

// The stamp replaces what is there, so where two squares overlap a snowfall still adds 0.01 and
// not 0.02.
void RenderingTask::AddPileUpSquare(Material& material, const Rect& square) {
    StampSquare(material, square, SNOW_PILEUP_AMOUNT, *instance->snowPilesUpTargetBuffer);
    AddHollow(square);
}

void RenderingTask::AddHollow(const Rect& area) {
    if (HasArea(sdfPainter.TexelsOf(area))) hollows.push_back({area, PileUpsToFill});
}

void RenderingTask::PileUp() {
    Rect texels;
    // A hollow is dropped only after its last snowfall has been counted into the texels. The pass
    // may also span ground between hollows, where the buffer holds zero unless a block has stood
    // there.
    for (Hollow& hollow : hollows) {
        texels = Union(texels, sdfPainter.TexelsOf(hollow.area));
        instance->meshRenderer->Invalidate(hollow.area);
        --hollow.pileUpsLeft;
    }
    std::erase_if(hollows, [](const Hollow& hollow) { return hollow.pileUpsLeft == 0; });
    sdfPainter.PaintTextureAddition(instance->snowPilesUpTargetBuffer, NATURAL_SNOW_PILEUP_MAX, texels);
}

} // namespace Borvale
