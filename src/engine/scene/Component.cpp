/*
 * Works out in Refresh, from the enabled flag and the object's activity, which lifecycle callback
 * is due.
 */
#include "engine/scene/Component.h"

#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Scenes.h"

namespace Engine {

void Component::SetEnabled(bool value) {
    enabled = value;
    Refresh();
}

TaskHandle Component::StartRoutine(TaskHandle routine) {
    // Only the object's activity counts: a disabled component can still start routines, and
    // disabling it stops none.
    if (gameObject->IsActiveInHierarchy()) return Scheduler::Start(&routineOwner, std::move(routine));
    Log::Error("A routine cannot start on the inactive object \"{}\"", gameObject->name);
    return {};
}

void Component::NotifyFieldsChanged() {
    // The fields written may include the enabled flag itself.
    Refresh();
    OnFieldsChanged();
}

void Component::Refresh() {
    if (!gameObject->IsActiveInHierarchy())
        StopAllRoutines();
    else if (!std::exchange(isAwake, true))
        Guarded([&] { Awake(); });

    // Asked anew: Awake may have changed either.
    const bool shouldRun = enabled && gameObject->IsActiveInHierarchy();
    if (shouldRun == isRunning) return;
    // Set before the callbacks, so that one which calls SetEnabled comes back here with the new
    // state and is not called twice.
    isRunning = shouldRun;
    if (isRunning) {
        Scenes::Current().Join(*this);
        Guarded([&] { OnEnable(); });
    } else {
        Scenes::Current().Leave(*this);
        Guarded([&] { OnDisable(); });
    }
}

} // namespace Engine
