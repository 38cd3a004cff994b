#pragma once

#include "engine/base/Math.h"
#include "engine/base/Roster.h"
#include "engine/base/Service.h"

#include <memory>
#include <optional>
#include <vector>

namespace Engine {

class NavMesh;
class NavMeshAgent;
struct Walker;

enum class PathStatus {
    Complete,
    Partial, // the goal cannot be reached; the path ends as near to it as one can get
    Invalid, // the start is not on the mesh
};

struct NavMeshPath {
    PathStatus status = PathStatus::Invalid;
    std::vector<Vector3> corners; // from the start to the end
};

// Answers questions about the navigation mesh, which a NavMeshSurface builds, and walks the agents over it.
class Navigation : public Service<Navigation> {
public:
    // The nearest point of the mesh; none when that is further away than `maxDistance`.
    static std::optional<Vector3> SamplePosition(const Vector3& point, float maxDistance);
    // The start may lie off the mesh, as the feet of someone who leans on a wall do. A goal is reached only when an
    // agent can stand within a quarter of a unit of it, seen from above.
    static NavMeshPath CalculatePath(const Vector3& start, const Vector3& goal);

    void MoveAgents();

private:
    friend class NavMeshAgent;
    friend class NavMeshSurface;

    // Takes the agents off the old mesh. Null leaves none.
    void SetMesh(std::shared_ptr<NavMesh> newMesh);

    std::shared_ptr<NavMesh> mesh;
    Roster<NavMeshAgent> agents;
    std::vector<Walker*> crowd; // those on the mesh in this frame
};

} // namespace Engine
