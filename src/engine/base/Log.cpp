#include "engine/base/Log.h"

#include <array>
#include <cstdio>

namespace Engine {

void Log::Exception(const std::exception& exception) {
    const auto* error = dynamic_cast<const Engine::Error*>(&exception);
    Write({LogLevel::Exception, exception.what(), error ? error->trace : StackTrace::Capture()});
}

void Log::Print(const LogEntry& entry) {
    constexpr std::array Prefixes{"", "warning: ", "error: ", "exception: "};
    const std::string text =
        fmt::format("{}{}\n{}", Prefixes.at(static_cast<size_t>(entry.level)), entry.message, entry.trace.ToString());
    std::fputs(text.c_str(), stderr);
}

void Log::Write(const LogEntry& entry) {
    // What a receiver logs or throws itself is only printed, so that it cannot call itself without end.
    if (!IsRunning() || Current().isWriting || !Current().onLogged) return Print(entry);
    Log& log = Current();
    log.isWriting = true;
    Guarded([&] { log.onLogged(entry); });
    log.isWriting = false;
}

} // namespace Engine
