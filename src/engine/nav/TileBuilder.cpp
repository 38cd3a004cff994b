/*
 * Turns the solids around one tile into the bytes of a navigation tile. FindWalkable fills a grid
 * of columns and takes away what is too low or too near an edge, MakePolygons draws outlines round
 * the rest and cuts them into polygons, and Pack writes these in the library's format.
 * Intermediate data is freed as its owner goes out of scope, and a failed step throws through
 * Require. The calls share no state of their own, so they can run on a worker.
 */
#include "engine/nav/TileBuilder.h"

#include "engine/base/Error.h"
#include "engine/nav/TileGrid.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

namespace Engine {
namespace {

constexpr float CellSize = TileGrid::CellSize;
constexpr float CellHeight = TileGrid::CellHeight;
constexpr int SmallestRegionCells = 8;
// An outline may stray this far, in cells, from the cells it simplifies.
constexpr float OutlineErrorCells = 0.9f;

void Require(bool succeeded) {
    if (!succeeded) Fail("A tile of the navigation mesh cannot be built");
}

template <class T>
auto Own(T* object, void (*free)(T*)) {
    // The library returns null when it runs out of memory.
    Require(object != nullptr);
    return std::unique_ptr<T, void (*)(T*)>(object, free);
}

// The lowest and highest point of the shape above a spot on the ground; none when it is not there.
std::optional<Vector2> ColumnOf(const WorldShape& shape, const Bounds& bounds, float x, float z) {
    const float above = bounds.max.y + 1;
    const float below = bounds.min.y - 1;
    const std::optional<float> down = shape.DistanceAlong({{x, above, z}, -Axis::Up});
    // For bounds from 0 to 2 the rays start at 3 and -1; hits after 1 unit each give a column from
    // 0 to 2.
    const std::optional<float> up = down ? shape.DistanceAlong({{x, below, z}, Axis::Up}) : std::nullopt;
    if (!up) return std::nullopt;
    return Vector2(below + *up, above - *down);
}

// Such a shape needs no rays, since its column is the same everywhere.
bool FillsItsBounds(const WorldShape& shape) {
    const auto isAlongAnAxis = [&](const Vector3& axis) {
        const Vector3 turned = glm::abs(shape.rotation * axis);
        return std::max({turned.x, turned.y, turned.z}) > 0.999999f;
    };
    // With two axes in line the third is too.
    return shape.radius == 0 && isAlongAnAxis(Axis::Right) && isAlongAnAxis(Axis::Up);
}

// Shapes go in as filled columns. As triangles they would be hollow, with a floor to walk on inside.
void AddSolid(rcContext& context, rcHeightfield& field, const NavSolid& solid, const Bounds& volume) {
    WorldShape shape = solid.shape;
    // Anything thinner could slip between the centres of the cells.
    if (shape.kind == WorldShape::Kind::Box) shape.halfExtents = glm::max(shape.halfExtents, CellSize * 0.75f);
    if (shape.radius > 0) shape.radius = std::max(shape.radius, CellSize * 0.75f);

    const Bounds bounds = shape.GetBounds();
    const bool fillsBounds = FillsItsBounds(shape);
    const Vector3 origin(field.bmin[0], field.bmin[1], field.bmin[2]);
    const auto cellAt = [&](const Vector3& point) {
        // Rounding picks the cells whose centres are covered: a shape from 1.4 to 3.6 cells gets
        // cells 1, 2 and 3.
        return Vector3Int(glm::clamp(glm::round((point - origin) / CellSize), 0.0f, static_cast<float>(field.width)));
    };
    const auto levelAt = [&](float y) {
        // Starts at 1 because the bottom is taken one level lower. That also gives a flat shape
        // some thickness: both ends at level 5 make a span from 4 to 5.
        return std::clamp<long>(std::lround((y - origin.y) / CellHeight), 1, RC_SPAN_MAX_HEIGHT);
    };
    const Vector3Int first = cellAt(glm::max(bounds.min, volume.min));
    const Vector3Int end = cellAt(glm::min(bounds.max, volume.max));

    for (int z = first.z; z < end.z; ++z) {
        for (int x = first.x; x < end.x; ++x) {
            const Vector3 center = origin + (Vector3(x, 0, z) + 0.5f) * CellSize;
            const std::optional<Vector2> column =
                fillsBounds ? Vector2(bounds.min.y, bounds.max.y) : ColumnOf(shape, bounds, center.x, center.z);
            if (!column) continue;
            // A top above the volume is no ground, though it still blocks.
            const bool isWalkable = solid.isWalkable && column->y <= volume.max.y;
            Require(rcAddSpan(&context, field, x, z, levelAt(column->x) - 1, levelAt(column->y),
                              isWalkable ? RC_WALKABLE_AREA : RC_NULL_AREA, 0));
        }
    }
}

// The ground on which the agent's centre may be.
auto FindWalkable(rcContext& context, const TileGrid& grid, int tile, std::span<const NavSolid> solids) {
    const Bounds bounds = grid.Surroundings(tile);
    const int cells = TileGrid::TileCells + 2 * grid.BorderCells();
    // Headroom is rounded up and the step down, so that neither promises more than the agent can
    // do. With levels of 0.3, say, 2 units of height take 7 and a step of 0.4 takes 1.
    const int height = static_cast<int>(std::ceil(grid.agentHeight / CellHeight));
    const int step = static_cast<int>(grid.stepHeight / CellHeight);

    const auto field = Own(rcAllocHeightfield(), rcFreeHeightField);
    Require(rcCreateHeightfield(&context, *field, cells, cells, &bounds.min.x, &bounds.max.x, CellSize, CellHeight));
    for (const NavSolid& solid : solids) AddSolid(context, *field, solid, grid.volume);
    rcFilterWalkableLowHeightSpans(&context, height, *field);

    auto walkable = Own(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Require(rcBuildCompactHeightfield(&context, height, step, *field, *walkable));
    // Eats in from walls and drops alike; thanks to the border, those just outside the tile count
    // too.
    Require(rcErodeWalkableArea(&context, grid.RadiusCells(), *walkable));
    return walkable;
}

auto MakePolygons(rcContext& context, const TileGrid& grid, rcCompactHeightfield& walkable) {
    // The border has done its work by now and gets no polygons.
    Require(rcBuildLayerRegions(&context, walkable, grid.BorderCells(), SmallestRegionCells));
    const auto outlines = Own(rcAllocContourSet(), rcFreeContourSet);
    Require(rcBuildContours(&context, walkable, OutlineErrorCells, 0, *outlines));
    auto polygons = Own(rcAllocPolyMesh(), rcFreePolyMesh);
    Require(rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *polygons));
    return polygons;
}

TileData Pack(const TileGrid& grid, int tile, const rcPolyMesh& polygons) {
    // A polygon without flags passes no query filter.
    const std::vector<unsigned short> flags(polygons.npolys, 1);
    // Holds pointers into the polygons and the flags, which have to last until the data is
    // created.
    dtNavMeshCreateParams params{
        .verts = polygons.verts,
        .vertCount = polygons.nverts,
        .polys = polygons.polys,
        .polyFlags = flags.data(),
        .polyAreas = polygons.areas,
        .polyCount = polygons.npolys,
        .nvp = polygons.nvp,
        .tileX = grid.Place(tile).x,
        .tileY = grid.Place(tile).y,
        .walkableHeight = grid.agentHeight,
        .walkableRadius = grid.agentRadius,
        .walkableClimb = grid.stepHeight,
        .cs = CellSize,
        .ch = CellHeight,
    };
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);

    unsigned char* bytes = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&params, &bytes, &size));
    return {decltype(TileData::bytes)(bytes), size};
}

} // namespace

void TileData::Free::operator()(unsigned char* bytes) const {
    dtFree(bytes);
}

TileData BuildTile(const TileGrid& grid, int tile, std::span<const NavSolid> solids) {
    // True for no solids at all as well; the empty result clears the tile.
    if (std::ranges::none_of(solids, &NavSolid::isWalkable)) return {};
    rcContext context(false);
    const auto polygons = MakePolygons(context, grid, *FindWalkable(context, grid, tile, solids));
    return polygons->npolys > 0 ? Pack(grid, tile, *polygons) : TileData();
}

} // namespace Engine
