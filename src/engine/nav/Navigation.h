#pragma once

#include "engine/base/Math.h"
#include "engine/base/Roster.h"
#include "engine/base/Service.h"

#include <memory>
#include <optional>
#include <vector>

namespace Engine {

class Crowd;
class NavMesh;
class NavMeshAgent;

enum class PathStatus {
    Complete,
    Partial, // the goal cannot be reached; the path ends as near to it as the search came
    Invalid, // the start or the goal is not on the mesh
};

struct NavMeshPath {
    PathStatus status = PathStatus::Invalid;
    std::vector<Vector3> corners; // from the start to the end
};

// Answers questions about the navigation mesh, which a NavMeshSurface builds, and walks the agents over it.
class Navigation : public Service<Navigation> {
public:
    Navigation();
    ~Navigation();

    // The nearest point of the mesh; none when that is further away than `maxDistance`.
    static std::optional<Vector3> SamplePosition(const Vector3& point, float maxDistance);
    // Both ends may lie a little off the mesh, as the feet of someone who leans on a wall do.
    static NavMeshPath CalculatePath(const Vector3& start, const Vector3& goal);

    void MoveAgents();

private:
    friend class NavMeshAgent;
    friend class NavMeshSurface;

    // Takes the agents off the old mesh. Null leaves none.
    void SetMesh(std::shared_ptr<NavMesh> newMesh);

    std::shared_ptr<NavMesh> mesh;
    std::unique_ptr<Crowd> crowd;
    Roster<NavMeshAgent> agents;
};

} // namespace Engine
