#pragma once

#include "engine/nav/Walker.h"
#include "engine/scene/Component.h"

#include <optional>

namespace Engine {

class Corridor;

enum class ObstacleAvoidance {
    None, // walks through other agents, and they through it
    LowQuality,
};

// Walks its object to a destination over the navigation mesh while it is enabled. Game code may still move and turn the
// transform: the agent goes on from there. Off the mesh, or buried by a new collider, it walks back to the mesh first.
class NavMeshAgent : public Component {
public:
    NavMeshAgent();
    ~NavMeshAgent() override;

    // Finds the path at once. A goal that cannot be reached is approached as far as possible. Disabling forgets it.
    void SetDestination(const Vector3& point);
    // Its own position when it has none.
    Vector3 Destination() const;
    // Along the path, to the path's end; 0 without one.
    float RemainingDistance() const;
    Vector3 Velocity() const { return walker.velocity; }

    // Puts it at that point, or on the mesh beside it, at rest and without a destination. Works while disabled too.
    void Warp(const Vector3& point);
    bool IsOnNavMesh() const { return corridor != nullptr; }

    float speed = 3.5f;
    float acceleration = 40;
    float angularSpeed = 720; // degrees a second; 0 leaves the rotation alone
    float stoppingDistance = 0;
    float radius = 0.5f; // what it keeps clear of other agents; the surface says how far it keeps from walls
    ObstacleAvoidance obstacleAvoidance = ObstacleAvoidance::LowQuality;

    REFLECT(NavMeshAgent, Component, speed, acceleration, angularSpeed, stoppingDistance, radius, obstacleAvoidance)

private:
    friend class Navigation;

    void OnEnable() override;
    void OnDisable() override;
    void Reset();
    // Finds its place and its path anew if the mesh has changed or someone else has moved the transform.
    void Locate();
    Walker& Prepare();
    void TakeStep(float deltaTime);
    void ReturnToMesh(float deltaTime);
    void MoveTo(const Vector3& position, float deltaTime);

    std::unique_ptr<Corridor> corridor; // null off the mesh
    std::optional<Vector3> destination;
    Vector3 lastPosition;
    Walker walker;
};

} // namespace Engine
