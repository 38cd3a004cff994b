#pragma once

#include "engine/nav/NavMesh.h"

class dtPathCorridor;

namespace Engine {

// A place on the mesh and the polygons that lead from it to a goal. It is good for one revision of the mesh.
class Corridor {
public:
    Corridor(NavMesh& mesh, const NavMesh::Spot& start);
    ~Corridor();

    bool IsCurrent() const { return revision == mesh.Revision(); }
    Vector3 Position() const;

    void LeadTo(const Vector3& point);
    // Slides along whatever is in the way.
    void Move(const Vector3& offset);

    // Level and of unit length; zero at the end.
    Vector3 Direction() const { return direction; }
    float Length() const { return length; }

private:
    void Measure();

    NavMesh& mesh;
    const int revision;
    std::unique_ptr<dtPathCorridor> polygons;
    bool hasGoal = false;
    Vector3 direction;
    float length = 0;
};

} // namespace Engine
