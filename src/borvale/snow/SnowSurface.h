#pragma once

#include "engine/base/Event.h"
#include "engine/render/Renderer.h"
#include "venmora/common/Namespaces.h"

namespace Engine {
class Terrain;
} // namespace Engine

namespace Borvale {

// Draws a chunk's snow, and the earth that shows through it, in place of the land beneath. It is cut into patches, the
// squares between four cell centres, and only those in view are baked and drawn. Neighbouring chunks overlap by a cell,
// of which each draws its own part. All rectangles are in world x and z.
class SnowSurface : public Renderer {
public:
    // The snow ends at this terrain's coast. Without one all is land.
    void Lay(const Rect& chunkArea, Ref<Terrain> land);
    // The paint has changed there.
    void Invalidate(const Rect& area);
    // Drifts may stand there from now on. Elsewhere the surface is flat, which is far cheaper.
    void AllowDrifts(const Rect& area);

    Bounds WorldBounds() const override;
    void Submit(const View& view, DrawList& calls) override;

    // Asks, just before drawing, for that part of the main texture to be baked anew.
    Event<const Rect&> onBakeNeeded;
    Asset<Material> bakeMaterial; // turns paint into what the surface's own material reads

    REFLECT(SnowSurface, Renderer, bakeMaterial)

private:
    enum class Ground { Unseen, Inland, Coast, Water };

    struct Patch {
        Ground ground = Ground::Unseen;
        bool isStale = true;
        bool hasDrifts = false;
        Asset<Mesh> coastMesh = {};
    };

    void SubmitRow(int row, const Frustum& frustum, DrawList& calls);
    void Survey(Patch& patch, Vector2 corner) const;
    template <class Visit>
    void ForEachPatchNear(const Rect& area, Visit visit);
    Rect AreaOf(Vector2Int firstPatch, Vector2Int size) const;

    Ref<Terrain> terrain;
    Vector2 origin; // the centre of a cell
    Vector2Int patchCount;
    std::vector<Patch> patches;
};

} // namespace Borvale
