/*
 * Computes the launch velocity, flight time and landing point of a throw under gravity.
 */
#include "venmora/common/PhysicsUtility.h"

#include "engine/physics/Physics.h"
#include "venmora/common/VectorExtensions.h"

namespace Venmora::Common::PhysicsUtility {
namespace {

constexpr float RightAngle = 90;
constexpr float ClearanceAngle = 5;

} // namespace

BallisticThrow BallisticSim(const Vector3& from, const Vector3& to, float angle, float maxLength) {
    const Vector3 offset = to - from;
    // A target 60 degrees up is 30 from vertical; less the clearance that is 25, so the throw
    // rises at 65 or more.
    const float lowestElevation = RightAngle - std::max(Angle(offset, Axis::Up) - ClearanceAngle, 0.0f);
    const float elevation = glm::radians(std::max(angle, lowestElevation));

    const Vector3 heading = Normalized(X0Z(offset));
    const float reach = std::min(glm::length(X0Z(offset)), maxLength);
    const Vector3 direction = heading * std::cos(elevation) + Axis::Up * std::sin(elevation);
    const float forward = glm::length(X0Z(direction));

    const float gravity = std::abs(Physics::Gravity().y);
    // Follows from putting the flight time, reach / (forward * speed), into the height equation.
    // On level ground at 45 degrees, reach 10 and gravity 9.81 give 98.1.
    const float squaredSpeed = reach * reach * gravity * 0.5f / (forward * (reach * direction.y - offset.y * forward));
    // Fails when the launch line does not pass above the target's height within the reach, for
    // instance after maxLength shortened it.
    if (!std::isfinite(squaredSpeed) || squaredSpeed <= 0) return {.impactPos = from};

    const float speed = std::sqrt(squaredSpeed);
    return {direction * speed, reach / (forward * speed), from + heading * reach + Axis::Up * offset.y};
}

} // namespace Venmora::Common::PhysicsUtility
