/*
 * Lays square tiles over a volume and turns tile numbers into world boxes and world boxes back
 * into tile numbers. Everything is measured from the floored Origin, and both directions widen by
 * the same border, so they agree on which tiles a collider shapes.
 */
#include "engine/nav/TileGrid.h"

namespace Engine {

Vector3 TileGrid::Origin() const {
    // On whole units, so that faces at round coordinates fall between voxels and come out exact.
    return glm::floor(volume.min);
}

Vector2Int TileGrid::Size() const {
    // A volume 24.5 long from a whole coordinate gives 24.5 / 12 = 2.04, hence 3 tiles. A flat one
    // still gets one tile, without which Place would divide by zero.
    const Vector3 tiles = glm::ceil((volume.max - Origin()) / TileSize);
    return glm::max(Vector2Int(tiles.x, tiles.z), 1);
}

Bounds TileGrid::Surroundings(int tile) const {
    const Vector2Int place = Place(tile);
    const Vector3 corner = Origin() + Vector3(place.x, 0, place.y) * TileSize;
    const Vector3 border = Vector3(1, 0, 1) * (BorderCells() * CellSize);
    return {corner - border, Vector3(corner.x + TileSize, volume.max.y, corner.z + TileSize) + border};
}

std::vector<int> TileGrid::TilesShapedBy(const Bounds& bounds) const {
    if (!bounds.Intersects(volume)) return {};
    const Vector2Int size = Size();
    const auto placeOf = [&](const Vector3& point) {
        const Vector3 place = (point - Origin()) / TileSize;
        return Vector2Int(glm::clamp(Vector2(place.x, place.z), Vector2(0), Vector2(size - 1)));
    };
    // From an origin of 0 and with a radius of 0.5, the border is 2 + 3 cells, or 1.25. A box
    // ending at x = 11 then reaches 12.25 and shapes the second tile too.
    const Vector2Int first = placeOf(bounds.min - BorderCells() * CellSize);
    const Vector2Int last = placeOf(bounds.max + BorderCells() * CellSize);

    std::vector<int> tiles;
    for (int z = first.y; z <= last.y; ++z)
        for (int x = first.x; x <= last.x; ++x) tiles.push_back(z * size.x + x);
    return tiles;
}

} // namespace Engine
