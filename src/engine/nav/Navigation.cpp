/*
 * Looks up points and paths on the current mesh and moves the agents in two passes: all of them
 * are located and steered before the first one moves, so that none reacts to a neighbour's new
 * place.
 */
#include "engine/nav/Navigation.h"

#include "engine/base/Time.h"
#include "engine/nav/Corridor.h"
#include "engine/nav/NavMeshAgent.h"

namespace Engine {
namespace {

constexpr float StartReach = 2;

} // namespace

std::optional<Vector3> Navigation::SamplePosition(const Vector3& point, float maxDistance) {
    const NavMesh* mesh = Current().mesh.get();
    const std::optional<NavMesh::Spot> spot = mesh ? mesh->Nearest(point, maxDistance) : std::nullopt;
    return spot ? std::optional(spot->point) : std::nullopt;
}

NavMeshPath Navigation::CalculatePath(const Vector3& start, const Vector3& goal) {
    NavMesh* mesh = Current().mesh.get();
    const std::optional<NavMesh::Spot> spot = mesh ? mesh->Nearest(start, StartReach) : std::nullopt;
    if (!spot) return {};
    const NavMesh::Route route = mesh->FindRoute(*spot, goal);
    return {route.reachesGoal ? PathStatus::Complete : PathStatus::Partial,
            mesh->Corners(spot->point, route.end, route.polygons)};
}

void Navigation::MoveAgents() {
    const float deltaTime = Time::DeltaTime();
    // Nobody moves in a stopped frame, and ReturnToMesh divides by this time.
    if (deltaTime <= 0) return;

    crowd.clear();
    agents.ForEach([&](NavMeshAgent& agent) {
        agent.Locate();
        if (agent.IsOnNavMesh()) crowd.push_back(&agent.Prepare());
    });
    Steer(crowd, deltaTime);
    agents.ForEach(
        [&](NavMeshAgent& agent) { agent.IsOnNavMesh() ? agent.TakeStep(deltaTime) : agent.ReturnToMesh(deltaTime); });
}

void Navigation::SetMesh(std::shared_ptr<NavMesh> newMesh) {
    // Corridors refer to the mesh and must go before it does; destinations stay, so Locate can
    // lead to them again.
    agents.ForEach([](NavMeshAgent& agent) { agent.corridor.reset(); });
    mesh = std::move(newMesh);
}

} // namespace Engine
