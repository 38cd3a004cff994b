/*
 * Keeps at most one library tile for each tile of the grid and searches over their polygons.
 * Replacing a tile raises the revision and outdates every island label. FindRoute labels the
 * start's island again when needed, picks an end on that island and then looks for polygons that
 * join the two; Corners turns those into points. Because labels are renewed only there, a label
 * must be compared with an island just obtained from IslandOf.
 */
#include "engine/nav/NavMesh.h"

#include "engine/base/Error.h"
#include "engine/nav/TileBuilder.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <functional>
#include <utility>

namespace Engine {
namespace {

// Given labels start at 1, so 0 can mean no label, or no preference.
constexpr int AnyIsland = 0;
constexpr int MaxTiles = 8192;
// 9 bits for the polygon and 13 for the tile leave 10 of 32 for the tile's salt, the fewest the
// library accepts.
constexpr int MaxPolygonsPerTile = 512;
constexpr int MaxSearchNodes = 8192;
// A goal counts as reached from this far beside it.
constexpr float GoalTolerance = 0.25f;

static_assert(std::same_as<PolygonId, dtPolyRef>);

struct PolygonVisitor : dtPolyQuery {
    explicit PolygonVisitor(std::function<void(PolygonId)> visit) : visit(std::move(visit)) {}
    void process(const dtMeshTile*, dtPoly**, dtPolyRef* polygons, int count) override {
        std::for_each_n(polygons, count, std::ref(visit));
    }

    std::function<void(PolygonId)> visit;
};

} // namespace

NavMesh::NavMesh(const TileGrid& grid)
    : grid(grid),
      mesh(std::make_unique<dtNavMesh>()),
      query(std::make_unique<dtNavMeshQuery>()),
      filter(std::make_unique<dtQueryFilter>()) {
    const Vector3 origin = grid.Origin();
    const dtNavMeshParams params{
        {origin.x, origin.y, origin.z}, TileGrid::TileSize, TileGrid::TileSize, grid.Count(), MaxPolygonsPerTile};
    if (grid.Count() > MaxTiles || dtStatusFailed(mesh->init(&params)) ||
        dtStatusFailed(query->init(mesh.get(), MaxSearchNodes)))
        Fail("A navigation mesh cannot cover {}", ToString(grid.volume.Size()));
    labels.resize(grid.Count());
}

NavMesh::~NavMesh() = default;

void NavMesh::ReplaceTile(int tile, TileData data) {
    ++revision;
    // A new tile may join islands or split them, so no label given so far can be relied on.
    lastOutdatedIsland = lastIsland;
    const Vector2Int place = grid.Place(tile);
    // The library refuses a tile where one already lies.
    if (const dtTileRef old = mesh->getTileRefAt(place.x, place.y, 0)) mesh->removeTile(old, nullptr, nullptr);
    if (!data.bytes) return;

    dtTileRef added = 0;
    if (dtStatusFailed(mesh->addTile(data.bytes.get(), data.size, DT_TILE_FREE_DATA, 0, &added)))
        Fail("A tile does not fit into the navigation mesh");
    // From here the mesh frees the bytes; had adding failed, they would still be ours to free.
    std::ignore = data.bytes.release();
    // Labels follow the library's tile slot, which need not be the grid's tile number.
    labels.at(mesh->decodePolyIdTile(added)).assign(mesh->getTileByRef(added)->header->polyCount, 0);
}

std::optional<NavMesh::Spot> NavMesh::Nearest(const Vector3& point, float maxDistance) const {
    return NearestOn(AnyIsland, point, maxDistance);
}

std::optional<NavMesh::Spot> NavMesh::NearestOn(int island, const Vector3& point, float maxDistance) const {
    // The library crashes on a point whose squared distance overflows.
    if (!std::isfinite(SqrLength(point))) return std::nullopt;

    std::optional<Spot> nearest;
    float distance = maxDistance;
    PolygonVisitor visitor([&](PolygonId polygon) {
        if (island != AnyIsland && Label(polygon) != island) return;
        Vector3 closest;
        query->closestPointOnPoly(polygon, &point.x, &closest.x, nullptr);
        if (glm::distance(point, closest) > distance) return;
        distance = glm::distance(point, closest);
        nearest = {polygon, closest};
    });

    // The box grows until nothing outside it can be nearer. It stays within the volume, where its tiles are.
    const Vector3 center = glm::clamp(point, grid.volume.min, grid.volume.max);
    const float fullReach = std::min(maxDistance, glm::length(grid.volume.Size()));
    // A polygon found 0.8 away at a reach of 0.5 calls for one more round, with a box of 0.8; then
    // the reach of 1 is enough.
    for (float reach = 0.5f;; reach *= 2) {
        const Vector3 halfExtents(std::min(reach, distance));
        query->queryPolygons(&center.x, &halfExtents.x, filter.get(), &visitor);
        // Written as a negation so that a distance that is not a number ends the search too.
        if (!(reach < std::min(distance, fullReach))) return nearest;
    }
}

NavMesh::Route NavMesh::FindRoute(const Spot& start, const Vector3& goal) {
    const int island = IslandOf(start.polygon);
    std::optional<Spot> end = Nearest(goal, grid.agentHeight);
    const bool isReachable = end && Label(end->polygon) == island;
    // The start is itself that far from the goal, so the search need not look further away.
    if (!isReachable) end = NearestOn(island, goal, glm::distance(start.point, goal));
    if (!end) return {{start.polygon}, start.point, false};

    Route route{FindPolygons(start, *end), end->point};
    // The search can end early, out of nodes or of room; the route then stops on its last polygon
    // and does not count as reaching the goal.
    if (route.polygons.back() != end->polygon)
        query->closestPointOnPoly(route.polygons.back(), &end->point.x, &route.end.x, nullptr);
    else
        route.reachesGoal = isReachable && std::hypot(goal.x - route.end.x, goal.z - route.end.z) <= GoalTolerance;
    return route;
}

std::vector<PolygonId> NavMesh::FindPolygons(const Spot& start, const Spot& end) const {
    std::array<PolygonId, MaxRoutePolygons> polygons;
    int count = 0;
    // A clear straight line needs no search, which would bend it round the corners of large polygons.
    float hitFraction = 0;
    query->raycast(start.polygon, &start.point.x, &end.point.x, filter.get(), &hitFraction, nullptr, polygons.data(),
                   &count, MaxRoutePolygons);
    // The ray may have stopped at a wall, or in a polygon above or below the end.
    if (count == 0 || polygons.at(count - 1) != end.polygon)
        query->findPath(start.polygon, end.polygon, &start.point.x, &end.point.x, filter.get(), polygons.data(), &count,
                        MaxRoutePolygons);
    if (count == 0) return {start.polygon};
    return {polygons.begin(), polygons.begin() + count};
}

std::vector<Vector3> NavMesh::Corners(const Vector3& start, const Vector3& end,
                                      std::span<const PolygonId> polygons) const {
    std::vector<Vector3> corners(polygons.size() + 2);
    int count = 0;
    query->findStraightPath(&start.x, &end.x, polygons.data(), static_cast<int>(polygons.size()), &corners[0].x,
                            nullptr, nullptr, &count, static_cast<int>(corners.size()));
    corners.resize(count);
    return corners;
}

int NavMesh::IslandOf(PolygonId polygon) {
    // With three islands labelled before a change, 1 to 3 are outdated, as is 0, and the next
    // island becomes 4.
    if (Label(polygon) > lastOutdatedIsland) return Label(polygon);
    const int island = Label(polygon) = ++lastIsland;
    for (std::vector<PolygonId> open{polygon}; !open.empty();) {
        const dtMeshTile* tile = nullptr;
        const dtPoly* current = nullptr;
        mesh->getTileAndPolyByRefUnsafe(open.back(), &tile, &current);
        open.pop_back();
        for (unsigned link = current->firstLink; link != DT_NULL_LINK; link = tile->links[link].next) {
            const PolygonId neighbour = tile->links[link].ref;
            // Labelling a neighbour as it is found keeps it from being put on the list twice.
            if (std::exchange(Label(neighbour), island) != island) open.push_back(neighbour);
        }
    }
    return island;
}

int& NavMesh::Label(PolygonId polygon) const {
    return labels[mesh->decodePolyIdTile(polygon)][mesh->decodePolyIdPoly(polygon)];
}

} // namespace Engine
