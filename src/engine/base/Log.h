#pragma once

#include "engine/base/Error.h"
#include "engine/base/Event.h"
#include "engine/base/Service.h"

namespace Engine {

enum class LogLevel { Info, Warning, Error, Exception };

struct LogEntry {
    LogLevel level;
    std::string message;
    StackTrace trace; // taken for errors and exceptions only
};

// Hands messages to its receivers, or prints them while it has none. Main thread only.
class Log : public Service<Log> {
public:
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write({LogLevel::Info, fmt::format(format, std::forward<Args>(args)...), {}});
    }

    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write({LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...), {}});
    }

    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write({LogLevel::Error, fmt::format(format, std::forward<Args>(args)...), StackTrace::Capture()});
    }

    // An error in a file that the program was given, such as a damaged save, rather than in the program: without a
    // trace, which would say nothing.
    template <class... Args>
    static void FileError(fmt::format_string<Args...> format, Args&&... args) {
        Write({LogLevel::Error, fmt::format(format, std::forward<Args>(args)...), {}});
    }

    // With the trace of the throw where the exception has one.
    static void Exception(const std::exception& exception);

    static Event<const LogEntry&>& OnLogged() { return Current().onLogged; }

    // The receiver that writes to standard error.
    static void Print(const LogEntry& entry);

private:
    static void Write(const LogEntry& entry);

    Event<const LogEntry&> onLogged;
    bool isWriting = false;
};

// Calls the function and logs what it throws. False when it threw.
template <class Function>
bool Guarded(Function&& function) {
    try {
        function();
        return true;
    } catch (const std::exception& exception) {
        Log::Exception(exception);
        return false;
    }
}

} // namespace Engine
