#pragma once

#include "engine/physics/ColliderIndex.h"
#include "engine/physics/Rigidbody.h"

class btRigidBody;

namespace Engine {

// The simulated side of a running Rigidbody: its pose at the last two steps, and its stand-in for the solver.
class Body {
public:
    static constexpr float LeastMass = 0.001f;

    explicit Body(Rigidbody& rigidbody);
    ~Body();

    // Puts the transform at the pose of the last step. False for a kinematic body, which takes no part in this one.
    bool BeginStep();
    // Hands the solver the body's mass, pose and velocity. `solids` must be filled.
    void Launch(const Vector3& gravity);
    // Moves the transform by the velocity that the solver has left.
    void EndStep();
    void Interpolate(float fraction);
    void Halt();

    bool CanTurn() const { return rigidbody.turnableAxes != Vector3(); }

    Rigidbody& rigidbody;
    const std::unique_ptr<btRigidBody> simulated;
    std::vector<const IndexedCollider*> solids; // during a step

private:
    struct Pose {
        Vector3 position;
        Quaternion rotation;
    };

    Pose TransformPose() const;
    // Takes over whatever the game has changed since the last Show.
    void AdoptWrites();
    void Show(const Pose& pose);
    // The box about its solids, in its own turned space.
    Bounds LocalBounds() const;

    Pose previous;
    Pose current;
    Pose shown;
    Vector3 centerOfMass; // in its own turned space
    bool isMoving = false;
};

} // namespace Engine
