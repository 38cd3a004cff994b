/*
 * Counts the handles that share a coroutine and steps it: Advance first works down the chain of
 * awaited tasks, and a body resumes only once what it awaits is over.
 */
#include "engine/base/Task.h"

namespace Engine {

TaskHandle::TaskHandle(State* state) : state(state) {
    if (state) ++state->handleCount;
}

TaskHandle::~TaskHandle() {
    if (state && --state->handleCount == 0) state->coroutine.destroy();
}

bool TaskHandle::Step() const {
    if (!IsPending()) return false;
    const TaskHandle task = *this; // the step may overwrite this very handle
    if (task.Advance()) return true;
    task.RethrowFailure();
    return false;
}

void TaskHandle::Stop() const {
    if (state) state->isStopped = true;
}

bool TaskHandle::IsPending() const {
    return state && !state->isStopped && !state->coroutine.done();
}

bool TaskHandle::Advance() const {
    if (!IsPending()) return false;
    if (state->awaited.Advance()) return IsPending();
    state->awaited = {};
    // The awaited task's step may have stopped this one, so the flag is read again before
    // resuming.
    if (!state->isStopped) state->coroutine.resume();
    return IsPending();
}

void TaskHandle::RethrowFailure() const {
    if (state && state->failure) std::rethrow_exception(state->failure);
}

} // namespace Engine
