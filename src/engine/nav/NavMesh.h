#pragma once

#include "engine/nav/TileGrid.h"

#include <memory>
#include <optional>
#include <span>

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace Engine {

struct TileData;

// Names a polygon until its tile is replaced.
using PolygonId = unsigned;

// The walkable polygons, and the searches over them. An island is a set of polygons that are joined to each other.
// Searches never try to leave theirs, so a goal that cannot be reached costs no more than one that can.
class NavMesh {
public:
    struct Spot {
        PolygonId polygon = 0;
        Vector3 point;
    };

    struct Route {
        std::vector<PolygonId> polygons; // never empty
        Vector3 end;
        bool reachesGoal = false;
    };

    static constexpr int MaxRoutePolygons = 2048;

    explicit NavMesh(const TileGrid& grid);
    ~NavMesh();

    void ReplaceTile(int tile, TileData data);
    // Grows with every replaced tile.
    int Revision() const { return revision; }

    // None when the mesh is further away than that.
    std::optional<Spot> Nearest(const Vector3& point, float maxDistance) const;
    // To the goal, or to the point nearest to it that can be reached.
    Route FindRoute(const Spot& start, const Vector3& goal);
    // The shortest line through the polygons, with both of its ends.
    std::vector<Vector3> Corners(const Vector3& start, const Vector3& end, std::span<const PolygonId> polygons) const;

    dtNavMeshQuery& Query() const { return *query; }
    const dtQueryFilter& Filter() const { return *filter; }

    const TileGrid grid;

private:
    // Looks at every island unless it is given one.
    std::optional<Spot> NearestOn(int island, const Vector3& point, float maxDistance) const;
    std::vector<PolygonId> FindPolygons(const Spot& start, const Spot& end) const;
    // Labels the whole island if it has no label yet.
    int IslandOf(PolygonId polygon);
    int& Label(PolygonId polygon) const;

    std::unique_ptr<dtNavMesh> mesh;
    std::unique_ptr<dtNavMeshQuery> query;
    std::unique_ptr<dtQueryFilter> filter;
    int revision = 0;

    mutable std::vector<std::vector<int>> labels; // the island of each polygon, by tile
    int lastIsland = 0;
    int lastOutdatedIsland = 0; // labels up to this one were given before the last change
};

} // namespace Engine
