/*
 * Keeps a position inside a strip of polygons and answers which way to go and how far. Leading to
 * a goal replaces the strip and moving adjusts it; once there is a goal, both end in a measurement
 * that caches direction and length. The position itself lives in the library's corridor.
 */
#include "engine/nav/Corridor.h"

#include <glm/gtc/type_ptr.hpp>
#include <recastnavigation/DetourPathCorridor.h>

#include <utility>

namespace Engine {
namespace {

// Moving can add polygons to the front of a route.
constexpr int Capacity = 2 * NavMesh::MaxRoutePolygons;
constexpr float CornerReach = 0.02f;
constexpr float ShortcutRange = 12;

} // namespace

Corridor::Corridor(NavMesh& mesh, const NavMesh::Spot& start)
    : mesh(mesh), revision(mesh.Revision()), polygons(std::make_unique<dtPathCorridor>()) {
    polygons->init(Capacity);
    polygons->reset(start.polygon, &start.point.x);
}

Corridor::~Corridor() = default;

Vector3 Corridor::Position() const {
    return glm::make_vec3(polygons->getPos());
}

void Corridor::LeadTo(const Vector3& point) {
    const NavMesh::Route route = mesh.FindRoute({polygons->getFirstPoly(), Position()}, point);
    polygons->setCorridor(&route.end.x, route.polygons.data(), static_cast<int>(route.polygons.size()));
    hasGoal = true;
    Measure();
}

void Corridor::Move(const Vector3& offset) {
    const Vector3 wanted = Position() + offset;
    polygons->movePosition(&wanted.x, &mesh.Query(), &mesh.Filter());
    // Without a goal the library's target is still the start, and measuring would point back to
    // it.
    if (hasGoal) Measure();
}

void Corridor::Measure() {
    const Vector3 position = Position();
    const auto findCorners = [&] {
        const std::span route(polygons->getPath(), polygons->getPathCount());
        std::vector<Vector3> corners = mesh.Corners(position, glm::make_vec3(polygons->getTarget()), route);
        // The list begins with the position itself, which would give no direction.
        std::erase_if(corners, [&](const Vector3& corner) { return glm::distance(corner, position) < CornerReach; });
        return corners;
    };

    std::vector<Vector3> corners = findCorners();
    // The look goes past the next corner to the one after it; if that is in sight, the polygons
    // between are cut out.
    if (corners.size() > 1) {
        // A corner may be no more than the vertex of a polygon in open ground.
        polygons->optimizePathVisibility(&corners[1].x, std::min(ShortcutRange, glm::distance(position, corners[1])),
                                         &mesh.Query(), &mesh.Filter());
        corners = findCorners();
    }

    direction = corners.empty() ? Vector3() : Normalized((corners[0] - position) * Vector3(1, 0, 1));
    length = 0;
    Vector3 previous = position;
    // Corners 3 and then 4 units further on make a length of 7.
    for (const Vector3& corner : corners) length += glm::distance(std::exchange(previous, corner), corner);
}

} // namespace Engine
