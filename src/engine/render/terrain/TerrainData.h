#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Asset.h"

#include <map>
#include <vector>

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
// centre of every cell has exactly its height. Slopes lie between the centres, rounded at corners and a little uneven.
class TerrainData : public DataAsset {
public:
    struct Ground {
        float height = 0;
        Color color;

        REFLECT(Ground, (), height, color)
    };

    // A corner of the surface's triangles.
    struct Point {
        Vector3 position;
        Color color;
    };

    void OnLoaded() override;

    // The surface is a lattice of points, whose squares are cut in two along the diagonal from (0, 0) to (1, 1).
    Vector2Int PointCount() const { return pointCount; }
    float Spacing() const;
    // The edge goes on for ever.
    Point PointAt(Vector2Int index) const;
    float HeightAt(Vector2 position) const;

    float cellSize = 3;
    float roughness = 0.25f; // how uneven slopes are, as a share of their rise
    Color cliffColor;
    std::map<std::string, Ground> legend;
    std::vector<std::string> rows;

    REFLECT(TerrainData, DataAsset, cellSize, roughness, cliffColor, legend, rows)

private:
    const Ground& GroundOf(Vector2Int cell) const;
    Point Shape(Vector2Int index) const;

    Vector2Int pointCount;
    std::vector<Point> points;
};

} // namespace Engine
