#pragma once

#include "engine/scene/Component.h"
#include "venmora/common/Namespaces.h"

namespace Venmora::Common::CoroutineUtility {

// Starts the routine on the component in place of the running one, which may be empty, and gives the new handle.
[[nodiscard]] inline TaskHandle RestartCoroutine(Component& runner, TaskHandle routine, const TaskHandle& running) {
    running.Stop();
    return runner.StartRoutine(std::move(routine));
}

} // namespace Venmora::Common::CoroutineUtility
