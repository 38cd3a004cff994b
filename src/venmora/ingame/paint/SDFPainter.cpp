/*
 * Keeps a painting of a ground rectangle in a ring of equally large textures. The painting methods
 * set up a material and end in Pass, which reads the current texture, writes the next one and
 * makes that current, so the state before the last pass stays readable. For each texture
 * staleTexels holds the area where it may lag behind the current one, which lets a small pass copy
 * and draw only small areas. SetTexture writes the whole ring instead, and baking or reading back
 * leaves the ring where it is.
 */
#include "venmora/ingame/paint/SDFPainter.h"

#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/base/Worker.h"
#include "engine/platform/Deflate.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "venmora/ingame/paint/Areas.h"

namespace Venmora::Ingame {
namespace {

Routine PackAndDeliver(Task<Image> readBack, std::function<void(SDFPainter::Bytes)> result) {
    Image image = co_await readBack;
    // A failed read-back still calls the receiver, with no bytes.
    if (image.bytes.empty()) co_return result({});
    // Converting and deflating the whole image runs on a worker, so that the frame does not wait
    // for it.
    result(
        co_await RunOnWorker([image = std::move(image)] { return Deflate(image.Converted(PixelFormat::R8).bytes); }));
}

} // namespace

SDFPainter::SDFPainter(const Rect& area, float areaPrecision, int pixelWidth, int pixelHeight, int swapChain)
    : area(area),
      areaPrecision(areaPrecision),
      pixelSize(pixelWidth, pixelHeight),
      initMaterial(MakeAsset<Material>("Hidden/SDFPainterInit")),
      drawMaterial(MakeAsset<Material>("Hidden/SDFPainterDraw")),
      debugMaterial(MakeAsset<Material>("Hidden/SDFPainterBake")),
      overwriteMaterial(MakeAsset<Material>("Hidden/SDFPainterOverwrite")),
      additionMaterial(MakeAsset<Material>("Hidden/SDFPainterAddition")),
      multiplyMaterial(MakeAsset<Material>("Hidden/SDFPainterMultiply")) {
    // With a single texture a pass would have to read the one that it writes.
    if (swapChain < 2) Fail("A painter needs a ring of at least 2 textures, not {}", swapChain);
    Log::Info("(x:{:.2f}, y:{:.2f}, width:{:.2f}, height:{:.2f})", area.min.x, area.min.y, area.Size().x,
              area.Size().y);
    for (int i = 0; i < swapChain; ++i)
        Graphics::Blit(nullptr, *renderBuffers.emplace_back(MakeAsset<RenderTexture>(pixelSize)), *initMaterial);
    // The textures all start with the same picture, so none has anything to catch up on.
    staleTexels.resize(renderBuffers.size());
}

// No pass may follow, since Pass steps through the ring modulo its length.
void SDFPainter::Dispose() {
    renderBuffers.clear();
}

const Asset<RenderTexture>& SDFPainter::previousRenderTexture() const {
    // Wraps round at the start: in a ring of 3, index 0 is preceded by 2.
    return renderBuffers.at((currentCH > 0 ? currentCH : renderBuffers.size()) - 1);
}

void SDFPainter::SetTexture(const Texture& texture) {
    for (const Asset<RenderTexture>& buffer : renderBuffers) Graphics::Blit(texture, *buffer);
    // Every texture now shows the same, so areas noted earlier no longer matter.
    std::ranges::fill(staleTexels, Rect());
}

void SDFPainter::BakeTarget(RenderTexture& target, const Texels& within) const {
    Graphics::Blit(currentRenderTexture().Get(), target, *debugMaterial, within);
}

// A circle is its centre in x and y and its radius in z. Circles beyond MAX_CIRCLE_COUNT are
// dropped. Colours and modes must be at least as many as the circles used; otherwise at() throws
// before anything is painted.
void SDFPainter::PaintCircles(const std::vector<Vector3>& circles, const std::vector<Color>& colors,
                              const std::vector<CirclePaintMode>& modes) {
    const size_t count = std::min(circles.size(), MAX_CIRCLE_COUNT);
    // Even without circles the ring moves on, so that the previous and the current texture then
    // show the same picture, and a comparison of the two finds no change from an older pass.
    if (count == 0) return Pass(*drawMaterial, Rect());

    std::array<Vector4, MAX_CIRCLE_COUNT> packedCircles{};
    std::array<Vector4, MAX_CIRCLE_COUNT> packedColors{};
    std::array<float, MAX_CIRCLE_COUNT> packedModes{};
    Rect touched;
    for (size_t i = 0; i < count; ++i) {
        const Vector2 center = circles[i];
        // Relative to the corner of the area, whose size goes along in _Area.
        packedCircles[i] = {center - area.min, 0, circles[i].z};
        packedColors[i] = colors.at(i).ToVector();
        packedModes[i] = static_cast<float>(modes.at(i));
        // A circle wholly outside the area clamps to a rectangle without area, which Union
        // ignores.
        touched = Union(touched, TexelsOf(SquareAbout(center, circles[i].z)));
    }
    PropertyBlock& properties = drawMaterial->properties;
    properties.Set("_Area", Vector4(area.Size(), 1 / areaPrecision, areaPrecision));
    properties.Set("_Circles", packedCircles);
    properties.Set("_CircleCount", static_cast<float>(count));
    properties.Set("_Colors", packedColors);
    properties.Set("_Mode", packedModes);
    Pass(*drawMaterial, touched);
}

void SDFPainter::PaintCircle(float x, float y, float radius, Color color, CirclePaintMode mode) {
    PaintCircles({{x, y, radius}}, {color}, {mode});
}

void SDFPainter::PaintTextureOverwrite(const Asset<Texture>& texture) {
    overwriteMaterial->properties.Set("_WriteTex", texture);
    Pass(*overwriteMaterial);
}

void SDFPainter::PaintTextureAddition(const Asset<Texture>& texture, float changeMax, const Texels& within) {
    additionMaterial->properties.Set("_WriteTex", texture);
    additionMaterial->properties.Set("_ChangeMax", changeMax);
    Pass(*additionMaterial, within);
}

void SDFPainter::PaintTextureMultiply(const Asset<Texture>& texture, AlphaMode alphaMode) {
    multiplyMaterial->properties.Set("_WriteTex", texture);
    multiplyMaterial->properties.Set("_AlphaMode", static_cast<float>(alphaMode));
    Pass(*multiplyMaterial);
}

void SDFPainter::BlitMaterial(Material& material, const std::function<void(RenderTexture&, Material&)>& setup,
                              const Texels& within) {
    // Has to run before the pass, while the current texture is still the one that the pass will
    // read.
    if (setup) setup(*currentRenderTexture(), material);
    Pass(material, within);
}

// Without a rectangle the whole texture is drawn. In a ring of 2, a pass over A leaves the other
// texture stale in A; the next pass, over B, first copies A into it, draws B, and leaves the first
// texture stale in B.
void SDFPainter::Pass(const Material& material, const Texels& within) {
    const RenderTexture& source = *currentRenderTexture();
    const size_t next = (currentCH + 1) % renderBuffers.size();
    RenderTexture& target = *renderBuffers[next];
    const Rect changed = within.value_or(Rect{{0, 0}, pixelSize});
    // The target catches up with the passes that it has missed, unless this one writes all of that anew.
    if (Union(changed, staleTexels[next]) != changed && HasArea(staleTexels[next]))
        Graphics::CopyRect(source, target, staleTexels[next]);
    if (HasArea(changed)) Graphics::Blit(&source, target, material, changed);
    // Every texture but the target now lacks this change, the source included. The target is
    // marked too and cleared right after.
    for (Rect& stale : staleTexels) stale = Union(stale, changed);
    staleTexels[next] = {};
    currentCH = next;
}

// For an area from (-5, -5) to (5, 5) with 100 by 100 texels, the ground from (0, 1) to (2, 3)
// becomes the texels from (50, 60) to (70, 80).
Rect SDFPainter::TexelsOf(const Rect& ground) const {
    const Vector2 size = pixelSize;
    const auto toTexels = [&](Vector2 point) {
        return glm::clamp(glm::round((point - area.min) / area.Size() * size), Vector2(0), size);
    };
    return {toTexels(ground.min), toTexels(ground.max)};
}

Image SDFPainter::GetTextureR8() const {
    return currentRenderTexture()->Read().Converted(PixelFormat::R8);
}

void SDFPainter::GetRawTextureDataAsync(std::function<void(Bytes)> result) const {
    // The texture is chosen at the call, so passes made before the bytes arrive do not change
    // which one is read.
    Scheduler::Start(this, PackAndDeliver(currentRenderTexture()->ReadAsync(), std::move(result)));
}

SDFPainter::Bytes SDFPainter::CompressRawTextureData(std::span<const uint8_t> bytes) {
    return Deflate(bytes);
}

// Undoes the deflating of both CompressRawTextureData and GetRawTextureDataAsync.
SDFPainter::Bytes SDFPainter::DecompressRawTextureData(std::span<const uint8_t> buffer) {
    return Inflate(buffer);
}

} // namespace Venmora::Ingame
