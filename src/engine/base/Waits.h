#pragma once

// Things for a task to await.

#include "engine/base/Task.h"

#include <functional>

namespace Engine {

// Stands still while the time scale is 0.
Routine WaitSeconds(float seconds);
Routine WaitUnscaledSeconds(float seconds);
// Asks at once, then once a frame.
Routine WaitUntil(std::function<bool()> condition);

} // namespace Engine
