#pragma once

#include "engine/base/Task.h"
#include "engine/base/Time.h"

#include <future>

namespace Engine {

// Runs the job on another thread and hands its result, or its exception, back to the awaiting task. The job must not
// touch the scene or any service. In a repeatable run the answer always comes in the next frame; dropping the task
// waits for the job.
template <class Job>
Task<std::invoke_result_t<Job>> RunOnWorker(Job job) {
    auto answer = std::async(std::launch::async, std::move(job));
    do co_await NextFrame();
    while (!Time::IsRepeatable() && answer.wait_for(std::chrono::seconds(0)) != std::future_status::ready);
    co_return answer.get();
}

} // namespace Engine
