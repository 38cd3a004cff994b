#pragma once

// The steps that all kinds of building share.

#include "engine/base/AnimationCurve.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/base/Task.h"
#include "venmora/ecs/hub/Forward.h"

namespace Borvale {

constexpr float PopSeconds = 1;

// The scale of something that bounces into being, at a progress from 0 to 1.
Vector3 PopScale(float progress);
// Activates the object and bounces it up to its full size.
Routine Pop(Ref<Transform> target, float duration = PopSeconds);
// Scales the object by the curve, to make way for what pops up next.
Routine PrepareToPop(Ref<Transform> target, AnimationCurve curve);

// Ends a build whose colliders are in place. A player who is caught in them is put back on the site's pad.
void CompleteBuild(AGameSystem& system, Entity& site);
Routine CompleteBuildAfter(AGameSystem& system, Entity& site, Routine effect);

} // namespace Borvale
