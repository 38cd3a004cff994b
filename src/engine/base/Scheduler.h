#pragma once

#include "engine/base/Service.h"
#include "engine/base/Task.h"
#include "engine/base/Tracked.h"

#include <functional>
#include <mutex>
#include <vector>

namespace Engine {

// Steps every started task once a frame, oldest first. A task that throws is logged and dropped.
class Scheduler : public Service<Scheduler> {
public:
    // Runs the task up to its first pause now, and from the next frame on until it or its owner ends.
    static TaskHandle Start(const Tracked* owner, TaskHandle task);

    // Has the main thread call the function at the start of the next frame. Any thread may post.
    static void Post(std::function<void()> function);

    void RunPosted();
    void StepTasks();
    // Destroys the tasks that are over or whose owner has ended.
    void DropEnded();
    void DropAll();

private:
    struct Entry {
        TaskHandle task;
        Lifetime owner;
        int startFrame;
    };

    std::vector<Entry> entries;
    std::mutex postedMutex;
    std::vector<std::function<void()>> posted;
};

} // namespace Engine
