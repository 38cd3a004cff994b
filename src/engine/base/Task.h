#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

namespace Engine {

// `co_await NextFrame();` pauses a task until its next step.
using NextFrame = std::suspend_always;

// A shared handle to a task of any result. The coroutine is destroyed with its last handle.
class TaskHandle {
public:
    struct State;

    TaskHandle() = default;
    TaskHandle(const TaskHandle& other) : TaskHandle(other.state) {}
    TaskHandle(TaskHandle&& other) noexcept : state(std::exchange(other.state, nullptr)) {}
    TaskHandle& operator=(TaskHandle other) noexcept {
        std::swap(state, other.state);
        return *this;
    }
    ~TaskHandle();

    // Runs up to the next pause. True while there is more to do; throws what the task throws.
    bool Step() const;
    // The task is never resumed again.
    void Stop() const;
    // False for an empty handle, and for a task that has finished, failed or been stopped.
    bool IsPending() const;

protected:
    explicit TaskHandle(State* state);

    bool Advance() const;
    void RethrowFailure() const;

    State* state = nullptr;
};

struct TaskHandle::State {
    std::coroutine_handle<> coroutine;
    TaskHandle awaited;
    std::exception_ptr failure;
    int handleCount = 0;
    bool isStopped = false;

    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void unhandled_exception() { failure = std::current_exception(); }
};

namespace Detail {

template <class T>
struct TaskResult : TaskHandle::State {
    std::optional<T> result;

    void return_value(T value) { result.emplace(std::move(value)); }
    T Take() { return std::move(result.value()); }
};

template <>
struct TaskResult<void> : TaskHandle::State {
    void return_void() {}
};

} // namespace Detail

// Work that runs over several frames, one step a frame, on the main thread.
//
// A task does nothing until it is stepped, started (Component::StartRoutine, Scheduler::Start) or awaited. Awaiting one
// steps it at once and then with every step of the awaiter, who goes on in the very step in which it ends.
//
// The body outlives the call that made it, so it takes values and Refs. Only what lives as long as the task's runner
// (an entity, for a routine of that scene) may be passed by reference. A capturing lambda must not be a coroutine.
template <class T = void>
class [[nodiscard]] Task : public TaskHandle {
public:
    struct promise_type : Detail::TaskResult<T> {
        Task get_return_object() {
            this->coroutine = std::coroutine_handle<promise_type>::from_promise(*this);
            return Task(this);
        }
    };

    // An empty task, which is over at once.
    Task() = default;

    bool await_ready() const { return !Advance(); }

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> awaiter) const {
        awaiter.promise().awaited = *this;
    }

    T await_resume() const {
        RethrowFailure();
        if constexpr (!std::is_void_v<T>) return static_cast<promise_type*>(state)->Take();
    }

private:
    explicit Task(State* state) : TaskHandle(state) {}
};

// A task that is run for its effect: a tween, a cut-scene, a panel's opening.
using Routine = Task<>;

} // namespace Engine
