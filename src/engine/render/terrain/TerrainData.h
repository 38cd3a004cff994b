#pragma once

#include "engine/render/Mesh.h"

#include <map>

namespace Engine {

// A height field, written as a map with one character a cell:
//
//     {
//         "$type": "TerrainData", "cellSize": 3, "cliffColor": "stone",
//         "legend": {".": {"height": 0, "color": "soilDark"}, "#": {"height": 3, "color": "snow"}},
//         "rows": ["....", ".##.", "...."]
//     }
//
// It reads as a map: +x is to the right and +z is up, and the cell at the bottom left is centred on the origin. The
// centre of every cell has exactly its height. Slopes lie in the lower cell, rounded at corners and a little uneven.
class TerrainData : public DataAsset {
public:
    struct Ground {
        float height = 0;
        Color color;

        bool operator==(const Ground&) const = default;

        REFLECT(Ground, (), height, color)
    };

    // The surface is a lattice with this many steps from the centre of one cell to the next.
    static constexpr int StepsPerCell = 4;

    void OnLoaded() override;

    // A patch is the square between four neighbouring cell centres.
    Vector2Int PatchCount() const { return cellCount - 1; }
    // The box about the patches from `first` up to but without `end`.
    Bounds BoundsOf(Vector2Int first, Vector2Int end) const;
    // Those patches, three vertices a triangle. A plain is a patch whose four cells are alike.
    std::vector<Vertex> TrianglesOf(Vector2Int first, Vector2Int end, bool withPlains = true) const;
    // At (x, z). Beyond the map its edge goes on for ever.
    float HeightAt(Vector2 position) const;

    float cellSize = 3;
    float roughness = 0.3f; // how uneven slopes are, from 0 to 1
    Color cliffColor;
    std::map<std::string, Ground> legend;
    std::vector<std::string> rows;

    REFLECT(TerrainData, DataAsset, cellSize, roughness, cliffColor, legend, rows)

private:
    const Ground& CellAt(Vector2Int cell) const;
    // At a point of the lattice.
    Ground GroundAt(Vector2Int point) const;
    Vertex VertexAt(Vector2Int point) const;
    bool IsPlain(Vector2Int patch) const;
    void AddPlainPatch(std::vector<Vertex>& vertices, Vector2Int patch) const;
    void AddShapedPatch(std::vector<Vertex>& vertices, Vector2Int patch) const;
    void AddFacet(std::vector<Vertex>& vertices, std::array<Vertex, 3> corners) const;

    Vector2Int cellCount;
    std::vector<Ground> cells;
};

} // namespace Engine
