#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

class TerrainData;

// The land: draws a height field with its origin at this object, which may be moved but not turned or scaled. It is cut
// into tiles, and each is built when it first comes into view.
class Terrain : public Renderer {
public:
    static constexpr std::string_view Shorthand = "data";

    // Drawn after what stands on it, since that hides much of it.
    Terrain() { sortingOrder = 1; }

    // The height of the surface at a world position, measured from the terrain's own origin.
    float SampleHeight(const Vector3& position) const;
    // The surface in world space: three corners a triangle, clockwise from above.
    std::vector<Vector3> Triangles() const;

    Bounds WorldBounds() const override;
    void Submit(const View& view, DrawList& calls) override;

    Asset<TerrainData> data;
    bool drawsPlains = true; // false where something else covers all level ground

    REFLECT(Terrain, Renderer, data, drawsPlains)

private:
    struct Tile {
        Vector2Int firstPatch;
        Vector2Int endPatch;
        Bounds box;
        Asset<Mesh> mesh = {};
    };

    void LayTiles();

    std::vector<Tile> tiles;
};

} // namespace Engine
