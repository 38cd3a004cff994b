#pragma once

#include "engine/base/Error.h"

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>

namespace Engine {

struct ShellResult {
    int exitCode = 0;
    std::string output; // standard output and standard error
};

// Runs a shell command in that folder and waits for it.
inline ShellResult RunShell(const std::filesystem::path& folder, const std::string& command) {
    std::FILE* pipe = popen(fmt::format("exec 2>&1; cd '{}' || exit; {}", folder.string(), command).c_str(), "r");
    if (!pipe) Fail("Cannot run {}", command);
    std::string output;
    for (int byte = 0; (byte = std::fgetc(pipe)) != EOF;) output += static_cast<char>(byte);
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

} // namespace Engine
