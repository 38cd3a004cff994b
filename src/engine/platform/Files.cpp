#include "engine/platform/Files.h"

#include "engine/base/Error.h"

#include <unistd.h>

#include <array>
#include <cstdio>
#include <memory>
#include <system_error>

namespace Engine {
namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

[[noreturn]] void FailWithErrno(std::string_view action, const std::filesystem::path& path) {
    Fail("Cannot {} {}: {}", action, path.string(), std::generic_category().message(errno));
}

void WriteToDisk(const std::filesystem::path& path, std::string_view bytes) {
    const File file(std::fopen(path.c_str(), "wb"), std::fclose);
    if (!file || std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size() ||
        std::fflush(file.get()) != 0 || fsync(fileno(file.get())) != 0)
        FailWithErrno("write", path);
}

} // namespace

std::string ReadFile(const std::filesystem::path& path) {
    const File file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file) FailWithErrno("open", path);
    std::string bytes;
    std::array<char, 16384> block;
    while (const size_t count = std::fread(block.data(), 1, block.size(), file.get()))
        bytes.append(block.data(), count);
    if (std::ferror(file.get())) FailWithErrno("read", path);
    return bytes;
}

void ReplaceFile(const std::filesystem::path& path, std::string_view bytes) {
    const std::filesystem::path temporary = path.string() + ".tmp";
    try {
        WriteToDisk(temporary, bytes);
        if (std::rename(temporary.c_str(), path.c_str()) != 0) FailWithErrno("replace", path);
    } catch (...) {
        unlink(temporary.c_str());
        throw;
    }
}

} // namespace Engine
