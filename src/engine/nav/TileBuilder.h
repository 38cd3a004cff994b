#pragma once

#include "engine/physics/WorldShape.h"

#include <memory>
#include <span>

namespace Engine {

struct TileGrid;

// A copy of what the mesh needs to know of a collider.
struct NavSolid {
    WorldShape shape;
    bool isWalkable = true;
};

// The polygons of one tile. Empty where nobody can walk.
struct TileData {
    struct Free {
        void operator()(unsigned char* bytes) const;
    };

    std::unique_ptr<unsigned char, Free> bytes;
    int size = 0;
};

// Touches nothing but its arguments, so any thread may call it.
TileData BuildTile(const TileGrid& grid, int tile, std::span<const NavSolid> solids);

} // namespace Engine
