#pragma once

#include "engine/scene/Transform.h"
#include "venmora/common/Namespaces.h"

namespace Venmora::Common {

// Turns the transform that fraction of the way towards facing the target point.
inline void LookAtAsLerp(Transform& transform, const Vector3& target, float progress) {
    transform.SetRotation(Lerp(transform.Rotation(), LookRotation(target - transform.Position()), progress));
}

} // namespace Venmora::Common
