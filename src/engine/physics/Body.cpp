/*
 * Carries a Rigidbody through a fixed step: BeginStep squares the simulated pose with the
 * transform, Launch loads the Bullet body, and EndStep reads back the solved velocity and pose.
 * Between steps, Interpolate shows a blend of the last two poses. Because the transform then holds
 * a blend and not the simulated pose, `shown` remembers what it last held, and whatever differs
 * from that counts as a write by the game. BeginStep empties `solids`, so they have to be filled
 * again before each Launch.
 */
#include "engine/physics/Body.h"

#include "engine/base/Time.h"
#include "engine/physics/BulletMath.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>

namespace Engine {
namespace {

constexpr float StepTime = Time::FixedDeltaTime();
// In radians a second. It keeps a hard kick to a light thing from spinning it through the ground.
constexpr float FastestSpin = 7;
constexpr float LeastSize = 0.01f;

// The inertia of a solid box about its centre, an axis at a time. Mass 12 and size (1, 2, 3) give
// (4 + 9, 1 + 9, 1 + 4) = (13, 10, 5).
Vector3 BoxInertia(float mass, const Vector3& size) {
    const Vector3 squares = size * size;
    return mass / 12 * Vector3(squares.y + squares.z, squares.x + squares.z, squares.x + squares.y);
}

} // namespace

Body::Body(Rigidbody& rigidbody)
    : rigidbody(rigidbody), simulated(std::make_unique<btRigidBody>(1, nullptr, nullptr)) {}

Body::~Body() = default;

bool Body::BeginStep() {
    solids.clear();
    // A NaN or an infinity in any of the three vectors survives the sum, so one test covers them
    // all.
    if (!std::isfinite(SqrLength(rigidbody.velocity + rigidbody.angularVelocity + rigidbody.torqueImpulse))) {
        Log::Error("The velocity of \"{}\" is not finite", rigidbody.gameObject->name);
        Halt();
    }
    if (rigidbody.isKinematic) {
        Halt();
        return isMoving = false;
    }
    // A body that has just begun to move starts all its poses at the transform, or it would be
    // blended from wherever it was last simulated.
    if (!std::exchange(isMoving, true)) previous = current = shown = TransformPose();
    AdoptWrites();
    Show(current);
    return true;
}

void Body::Launch(const Vector3& gravity) {
    const Bounds bounds = LocalBounds();
    const float mass = std::max(rigidbody.mass, LeastMass);
    centerOfMass = bounds.Center();
    // Mass comes before the transform, because setting the transform is what makes Bullet work out
    // the world inertia that the kick below needs. The least size matters because Bullet takes an
    // inertia of zero for an axis that cannot turn.
    simulated->setMassProps(mass, ToBullet(BoxInertia(mass, glm::max(bounds.Size(), LeastSize))));
    simulated->setLinearFactor(ToBullet(rigidbody.movableAxes));
    simulated->setAngularFactor(ToBullet(rigidbody.turnableAxes));
    simulated->setCenterOfMassTransform(ToBullet(current.position + current.rotation * centerOfMass, current.rotation));

    const Vector3 velocity = rigidbody.velocity + (rigidbody.useGravity ? gravity * StepTime : Vector3());
    // The clamp lets a very strong drag stop the body within the step, where a negative factor
    // would throw it backwards.
    simulated->setLinearVelocity(ToBullet(velocity * rigidbody.movableAxes * Clamp01(1 - rigidbody.drag * StepTime)));

    // The exchange uses the impulse up, so that it acts in one step only.
    const btVector3 kick = simulated->getInvInertiaTensorWorld() * ToBullet(std::exchange(rigidbody.torqueImpulse, {}));
    Vector3 spin = (rigidbody.angularVelocity + FromBullet(kick)) * rigidbody.turnableAxes;
    spin *= Clamp01(1 - rigidbody.angularDrag * StepTime);
    simulated->setAngularVelocity(ToBullet(glm::length(spin) > FastestSpin ? Normalized(spin) * FastestSpin : spin));
}

void Body::EndStep() {
    btTransform next;
    simulated->predictIntegratedTransform(StepTime, next);
    rigidbody.velocity = FromBullet(simulated->getLinearVelocity());
    rigidbody.angularVelocity = FromBullet(simulated->getAngularVelocity());

    // Adding the difference keeps a body that is not pushed exactly where it is.
    previous = current;
    // The solver moves the centre of mass, while the transform sits at the object's own origin.
    // With the centre 1 to the right, a half turn in place takes the arm from 1 to -1, so the
    // position shifts by 2 and the centre stays put.
    const Vector3 arm = current.rotation * centerOfMass;
    if (CanTurn()) current.rotation = FromBullet(next.getRotation());
    current.position +=
        FromBullet(next.getOrigin()) - (current.position + arm) + (arm - current.rotation * centerOfMass);
    Show(current);
}

void Body::Interpolate(float fraction) {
    if (rigidbody.isKinematic) isMoving = false;
    if (!isMoving) return;
    AdoptWrites();
    const bool hasTurned = previous.rotation != current.rotation;
    Show({Lerp(previous.position, current.position, fraction),
          hasTurned ? Slerp(previous.rotation, current.rotation, fraction) : current.rotation});
}

void Body::Halt() {
    rigidbody.velocity = rigidbody.angularVelocity = rigidbody.torqueImpulse = {};
}

Body::Pose Body::TransformPose() const {
    return {rigidbody.transform->Position(), rigidbody.transform->Rotation()};
}

// Positions are compared axis by axis, so a game that sets only x does not disturb a fall along y.
// Both poses take the written value, which keeps Interpolate from sliding towards it.
void Body::AdoptWrites() {
    const Pose written = TransformPose();
    for (int axis = 0; axis < 3; ++axis)
        if (written.position[axis] != shown.position[axis])
            previous.position[axis] = current.position[axis] = written.position[axis];
    if (written.rotation != shown.rotation) previous.rotation = current.rotation = written.rotation;
    shown = written;
}

void Body::Show(const Pose& pose) {
    if (pose.position != shown.position) rigidbody.transform->SetPosition(pose.position);
    if (pose.rotation != shown.rotation) rigidbody.transform->SetRotation(pose.rotation);
    // Read back instead of copied from `pose`: if the transform returns a slightly rounded value,
    // the next AdoptWrites must not take that for a write.
    shown = TransformPose();
}

// Each shape is turned back by the body's rotation before it is measured, so the box does not
// swell as the body turns. Without solids it is a unit cube about the origin, which still gives
// Launch a usable inertia.
Bounds Body::LocalBounds() const {
    const Quaternion toLocal = glm::conjugate(current.rotation);
    std::optional<Bounds> all;
    for (const IndexedCollider* solid : solids) {
        WorldShape local = solid->shape;
        local.center = toLocal * (local.center - current.position);
        local.rotation = toLocal * local.rotation;
        const Bounds bounds = local.GetBounds();
        all = all ? Bounds{glm::min(all->min, bounds.min), glm::max(all->max, bounds.max)} : bounds;
    }
    return all.value_or(Bounds{Vector3(-0.5f), Vector3(0.5f)});
}

} // namespace Engine
