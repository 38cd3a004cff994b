#pragma once

#include "engine/base/StackTrace.h"

#include <fmt/core.h>

#include <stdexcept>

namespace Engine {

// An exception that remembers where it was thrown, for the log.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : std::runtime_error(message), trace(StackTrace::Capture()) {}

    StackTrace trace;
};

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw Error(fmt::format(format, std::forward<Args>(args)...));
}

} // namespace Engine
