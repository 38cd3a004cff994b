/*
 * Keeps started tasks beside their owners' lifetimes and steps them under Guarded, so that one
 * failure does not hold up the rest, while posted functions wait under a mutex for RunPosted.
 */
#include "engine/base/Scheduler.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"

namespace Engine {

TaskHandle Scheduler::Start(const Tracked* owner, TaskHandle task) {
    // The recorded frame keeps StepTasks from stepping the task a second time in the frame that
    // started it.
    Current().entries.push_back({task, owner->GetLifetime(), Time::FrameCount()});
    Guarded([&] { task.Step(); });
    return task;
}

void Scheduler::Post(std::function<void()> function) {
    Scheduler& scheduler = Current();
    const std::lock_guard lock(scheduler.postedMutex);
    scheduler.posted.push_back(std::move(function));
}

void Scheduler::RunPosted() {
    std::vector<std::function<void()>> due;
    {
        // Only the swap is locked, so a posted function may itself call Post; what it adds waits
        // for the next run.
        const std::lock_guard lock(postedMutex);
        due.swap(posted);
    }
    for (const auto& function : due) Guarded(function);
}

void Scheduler::StepTasks() {
    // A step may start tasks and so reallocate the list, hence the index and the fixed count.
    for (size_t i = 0, count = entries.size(); i < count; ++i)
        if (entries[i].startFrame != Time::FrameCount() && !entries[i].owner.expired())
            Guarded([&] { entries[i].task.Step(); });
    DropEnded();
}

void Scheduler::DropEnded() {
    // Destroying a task runs destructors that may start others, so each is let go before the list is closed up.
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].owner.expired()) entries[i].task.Stop();
        if (!entries[i].task.IsPending()) std::exchange(entries[i].task, {});
    }
    std::erase_if(entries, [](const Entry& entry) { return !entry.task.IsPending(); });
}

void Scheduler::DropAll() {
    for (const Entry& entry : entries) entry.task.Stop();
    DropEnded();
}

} // namespace Engine
