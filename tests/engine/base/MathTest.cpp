/*
 * Pins down the conventions for rotations by turning an axis and comparing where it ends up.
 */
#include "engine/base/Math.h"

#include "support/Harness.h"

namespace Engine {
namespace {

TEST(Math, EulerAnglesTurnAboutZThenXThenY) {
    EXPECT_THAT(Euler({90, 0, 0}) * Axis::Forward, IsNear(-Axis::Up));
    EXPECT_THAT(Euler({0, 90, 0}) * Axis::Forward, IsNear(Axis::Right));
    // The turn about X gives (0, -0.7071, 0.7071), and the one about Y then splits that z into
    // -0.5 and 0.5.
    EXPECT_THAT(Euler({45, -45, 0}) * Axis::Forward, IsNear(Vector3(-0.5f, -0.7071f, 0.5f)));
    // Right becomes up, then forward, then right again.
    EXPECT_THAT(Euler({90, 90, 90}) * Axis::Right, IsNear(Axis::Right));
}

TEST(Math, LookRotationPointsForwardEvenStraightUp) {
    for (const Vector3& direction : {Vector3(3, 1, -2), Axis::Up, -Axis::Up, -Axis::Forward})
        EXPECT_THAT(LookRotation(direction) * Axis::Forward, IsNear(Normalized(direction)));
    EXPECT_THAT(LookRotation(Axis::Right) * Axis::Up, IsNear(Axis::Up));
    // A direction this short counts as none and gives no rotation.
    EXPECT_EQ(LookRotation({0, 0.000001f, 0}), Quaternion());
}

TEST(Math, RotationsInterpolateTheShortWayAndClamp) {
    const Quaternion from = Euler({0, 350, 0});
    const Quaternion to = Euler({0, 10, 0});
    EXPECT_THAT(Lerp(from, to, 0.5f) * Axis::Forward, IsNear(Axis::Forward));
    EXPECT_THAT(Slerp(from, to, 2) * Axis::Forward, IsNear(to * Axis::Forward));
    // From 350 to 10 is 20 degrees, so going twice as far ends at 390, which is 30.
    EXPECT_THAT(SlerpUnclamped(from, to, 2) * Axis::Forward, IsNear(Euler({0, 30, 0}) * Axis::Forward));
}

} // namespace
} // namespace Engine
