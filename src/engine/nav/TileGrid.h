#pragma once

#include "engine/base/Geometry.h"

#include <vector>

namespace Engine {

// How a volume is cut into voxels and tiles, and for whom. Tiles are numbered row by row.
struct TileGrid {
    static constexpr float CellSize = 0.25f;
    static constexpr float CellHeight = 0.125f;
    static constexpr int TileCells = 48;
    static constexpr float TileSize = TileCells * CellSize;

    Vector3 Origin() const;
    Vector2Int Size() const;
    int Count() const { return Size().x * Size().y; }
    Vector2Int Place(int tile) const { return {tile % Size().x, tile / Size().x}; }

    int RadiusCells() const { return static_cast<int>(std::ceil(agentRadius / CellSize)); }
    // A tile is shaped by what stands up to this many cells outside it.
    int BorderCells() const { return RadiusCells() + 3; }
    // The tile with its border.
    Bounds Surroundings(int tile) const;
    std::vector<int> TilesShapedBy(const Bounds& bounds) const;

    Bounds volume;
    float agentRadius = 0;
    float agentHeight = 0;
    float stepHeight = 0;
};

} // namespace Engine
