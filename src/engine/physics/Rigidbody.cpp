/*
 * Turns impulses into velocity at once or stores them for the next step, and keeps the body in the
 * physics world while the component is enabled.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {

void Rigidbody::AddImpulse(const Vector3& impulse) {
    // The divisor is never below Body::LeastMass, whatever mass is set to.
    AddVelocityChange(impulse / std::max(mass, Body::LeastMass));
}

void Rigidbody::AddTorqueImpulse(const Vector3& impulse) {
    if (!isKinematic) torqueImpulse += impulse;
}

void Rigidbody::AddVelocityChange(const Vector3& change) {
    if (!isKinematic) velocity += change;
}

void Rigidbody::OnEnable() {
    Physics::Current().world->AddBody(*this);
}

void Rigidbody::OnDisable() {
    Physics::Current().world->RemoveBody(*this);
}

} // namespace Engine
