#pragma once

#include "venmora/common/Namespaces.h"

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace Venmora::Core {

// Replaces one file on a thread of its own. Of the texts that arrive during a write only the latest is written next.
class SaveFileWriter {
public:
    // The failure handler is called on the writing thread.
    SaveFileWriter(std::filesystem::path path, std::function<void(std::exception_ptr)> onFailure);
    // Finishes what was requested.
    ~SaveFileWriter();

    void Write(std::string text);
    void WaitUntilIdle();

private:
    void Run();
    // Waits for the next text; empty when it is time to stop.
    std::optional<std::string> TakeRequest();

    const std::filesystem::path path;
    const std::function<void(std::exception_ptr)> onFailure;
    std::mutex mutex;
    std::condition_variable changed;
    std::optional<std::string> request;
    bool isWriting = false;
    bool isStopping = false;
    std::thread thread; // last, since it starts at once
};

} // namespace Venmora::Core
