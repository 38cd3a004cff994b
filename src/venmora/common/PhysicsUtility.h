#pragma once

#include "engine/base/Math.h"
#include "venmora/common/Namespaces.h"

namespace Venmora::Common::PhysicsUtility {

struct BallisticThrow {
    Vector3 throwVector; // the velocity at launch
    float arrivalTime = 0;
    Vector3 impactPos;
};

// Aims a throw so that it comes down at the target's height, at most `maxLength` away. The elevation is `angle`, but at
// least 5 degrees above the straight line. Where there is no such throw it has no speed and lands at `from`.
BallisticThrow BallisticSim(const Vector3& from, const Vector3& to, float angle, float maxLength);

} // namespace Venmora::Common::PhysicsUtility
