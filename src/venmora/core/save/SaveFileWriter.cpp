/*
 * Hands texts to one writing thread through a single slot under a mutex. One condition variable
 * signals new requests, stopping and idleness alike, hence notify_all throughout.
 */
#include "venmora/core/save/SaveFileWriter.h"

#include "engine/platform/Files.h"

#include <utility>

namespace Venmora::Core {

SaveFileWriter::SaveFileWriter(std::filesystem::path path, std::function<void(std::exception_ptr)> onFailure)
    : path(std::move(path)), onFailure(std::move(onFailure)), thread(&SaveFileWriter::Run, this) {}

SaveFileWriter::~SaveFileWriter() {
    {
        const std::lock_guard lock(mutex);
        isStopping = true;
    }
    changed.notify_all();
    thread.join();
}

void SaveFileWriter::Write(std::string text) {
    const std::lock_guard lock(mutex);
    request = std::move(text);
    changed.notify_all();
}

void SaveFileWriter::WaitUntilIdle() {
    std::unique_lock lock(mutex);
    // Both are needed: during a write the slot is already empty.
    changed.wait(lock, [this] { return !request && !isWriting; });
}

void SaveFileWriter::Run() {
    // Ends only when stopping with an empty slot, so a pending text is still written.
    while (const std::optional<std::string> text = TakeRequest()) {
        try {
            ReplaceFile(path, *text);
        } catch (const std::exception&) {
            onFailure(std::current_exception());
        }
    }
}

std::optional<std::string> SaveFileWriter::TakeRequest() {
    std::unique_lock lock(mutex);
    isWriting = false;
    changed.notify_all();
    changed.wait(lock, [this] { return request || isStopping; });
    // Set under the same lock that empties the slot, so WaitUntilIdle cannot slip in between.
    isWriting = request.has_value();
    // A plain move would leave the optional engaged, and the same request would seem to be pending
    // again.
    return std::exchange(request, std::nullopt);
}

} // namespace Venmora::Core
