#pragma once

#include "engine/base/Geometry.h"
#include "engine/render/Image.h"
#include "engine/scene/Asset.h"
#include "venmora/common/Namespaces.h"

#include <functional>
#include <optional>
#include <span>

namespace Engine {
class Material;
class RenderTexture;
class Texture;
} // namespace Engine

namespace Venmora::Ingame {

// Paints, on the graphics device, a texture that covers a rectangle of the ground. Every pass reads the current texture
// of a ring and writes the next. A caller who knows where a pass can change anything names those texels as `within`,
// and the rest is carried over without being shaded.
class SDFPainter : public Tracked {
public:
    enum class CirclePaintMode { Overwrite, Addition, Subtract };
    // What a multiplication does with alpha.
    enum class AlphaMode { Multiply, Keep, Overwrite };

    using Bytes = std::vector<uint8_t>;
    using Texels = std::optional<Rect>; // empty stands for all of them

    static constexpr size_t MAX_CIRCLE_COUNT = 32;

    // Circles fade out over the last 1 / areaPrecision of their radius. Throws for a ring of fewer than two.
    SDFPainter(const Rect& area, float areaPrecision, int pixelWidth, int pixelHeight, int swapChain);
    // Painting afterwards throws.
    void Dispose();

    const Asset<RenderTexture>& currentRenderTexture() const { return renderBuffers.at(currentCH); }
    const Asset<RenderTexture>& previousRenderTexture() const;

    // Neither of these moves the ring on.
    void SetTexture(const Texture& texture);
    void BakeTarget(RenderTexture& target, const Texels& within = {}) const;

    // A circle is (world x, world z, radius). Those beyond MAX_CIRCLE_COUNT are dropped.
    void PaintCircles(const std::vector<Vector3>& circles, const std::vector<Color>& colors,
                      const std::vector<CirclePaintMode>& modes);
    void PaintCircle(float x, float y, float radius, Color color, CirclePaintMode mode);
    void PaintTextureOverwrite(const Asset<Texture>& texture);
    // Raises no channel above changeMax, and lowers none that is above it already.
    void PaintTextureAddition(const Asset<Texture>& texture, float changeMax, const Texels& within = {});
    void PaintTextureMultiply(const Asset<Texture>& texture, AlphaMode alphaMode);
    void BlitMaterial(Material& material, const std::function<void(RenderTexture&, Material&)>& setup = {},
                      const Texels& within = {});

    Vector3 UV2PosParam(Vector2 uv, float radius) const { return {area.min + uv * area.Size(), radius}; }
    // The texels whose centres lie in that part of the ground. Of no size when there are none.
    Rect TexelsOf(const Rect& ground) const;

    // The red channel. Waits for the device.
    Image GetTextureR8() const;
    // The red channel as it is now, packed, some frames later if the painter still exists. No bytes at all when the
    // device fails.
    void GetRawTextureDataAsync(std::function<void(Bytes)> result) const;
    static Bytes CompressRawTextureData(std::span<const uint8_t> bytes);
    // Throws on damaged data.
    static Bytes DecompressRawTextureData(std::span<const uint8_t> buffer);

    const Rect area; // world x and z
    const float areaPrecision;
    const Vector2Int pixelSize;

    const Asset<Material> initMaterial;
    const Asset<Material> drawMaterial;
    Asset<Material> debugMaterial; // of BakeTarget; it shows the red channel as grey until it is replaced

private:
    void Pass(const Material& material, const Texels& within = {});

    Asset<Material> overwriteMaterial;
    Asset<Material> additionMaterial;
    Asset<Material> multiplyMaterial;
    std::vector<Asset<RenderTexture>> renderBuffers;
    std::vector<Rect> staleTexels; // by buffer: where it may differ from the current one
    size_t currentCH = 0;
};

} // namespace Venmora::Ingame
