#pragma once

#include "engine/render/DrawCall.h"
#include "engine/render/Mesh.h"

#include <span>

namespace Engine {

class Canvas;
class GameObject;

// Turns canvases into one mesh, with a draw call for each run of shapes that share a texture. Masks and fills cut the
// shapes themselves, so they break no run and cost no pixels. On the screen a shape joins an earlier run of its
// texture when nothing painted since then overlaps it, which leaves every pixel as it was.
class Painter {
public:
    enum class Space { Screen, World, WorldOnTop };

    // Keeps the side to which its xyz points: where dot(xyz, point) + w is not negative.
    using Plane = Vector4;

    struct Quad {
        Rect area; // in the space of the graphic that is being painted
        Rect uv;
        Color color;
        const Texture* texture = nullptr;
        float glyphEdge = 0; // for a distance field, the value at which the shape ends
    };

    explicit Painter(Space space) : space(space) {}

    void Begin();
    void PaintCanvas(const Canvas& canvas);
    // The calls stay valid until the next Begin.
    void Finish(DrawList& calls);
    // On the screen, whether one opaque shape since Begin hides all of it.
    bool CoversScreen() const { return coversScreen; }

    // For Graphic::Paint. The cuts are in the graphic's space too.
    void Add(const Quad& quad, std::span<const Plane> cuts = {});

private:
    void PaintTree(const GameObject& object, Matrix4 view, float treeAlpha);
    void PushMask(const Rect& rect, bool isRound);
    void PushRoundMask(const Rect& rect);
    void Cut(std::span<const Plane> planes);
    bool PolygonCoversScreen() const;
    const Material& MaterialFor(const Quad& quad);

    // A run's triangles, and the box about them: on the screen a shape joins an earlier run only past runs whose boxes
    // it does not overlap.
    struct Run {
        const Material* material;
        const Texture* texture;
        std::vector<uint32_t> indices;
        Rect box;
    };

    Run& RunFor(const Material& material, const Texture* texture, const Rect& box);

    Space space;
    Mesh mesh;
    std::vector<Run> runs;
    Asset<Material> spriteMaterial;
    Asset<Material> glyphMaterial;

    // Of the graphic that is being painted.
    Matrix4 matrix;
    float alpha = 1;
    std::vector<Plane> masks;
    std::vector<Vertex> polygon;
    bool coversScreen = false;
};

} // namespace Engine
