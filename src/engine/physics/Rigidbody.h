#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

// Moves its object by velocity, gravity and the contacts of the colliders on and below it. Between steps the transform
// shows a pose between the last two. Game code may write the transform at any time: a coordinate or rotation that it
// changes is taken as it stands, and the rest moves on undisturbed.
class Rigidbody : public Component {
public:
    // A kinematic body ignores all three.
    void AddImpulse(const Vector3& impulse);
    void AddTorqueImpulse(const Vector3& impulse);
    void AddVelocityChange(const Vector3& change);

    bool isKinematic = false; // moved through its transform alone; it pushes others and has no velocity
    bool useGravity = true;
    float mass = 1;
    float drag = 0; // the share of its velocity that it loses in a second
    float angularDrag = 0.05f;
    Vector3 movableAxes{1};  // 0 for a world axis along which it never moves
    Vector3 turnableAxes{1}; // 0 for a world axis about which it never turns

    // Both are lost when it stops running.
    Vector3 velocity;
    Vector3 angularVelocity; // radians a second

    REFLECT(Rigidbody, Component, isKinematic, useGravity, mass, drag, angularDrag, movableAxes, turnableAxes)

private:
    friend class Body;

    void OnEnable() override;
    void OnDisable() override;

    Vector3 torqueImpulse; // waits for the next step, which knows the body's inertia
};

} // namespace Engine
