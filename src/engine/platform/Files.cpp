/*
 * Reads whole files and replaces them so that a reader never sees a half-written one. A
 * replacement goes to a uniquely named temporary beside the target, is flushed and closed, and
 * only then renamed over it; a failure on the way deletes the temporary and throws. The same
 * naming pattern later lets leftovers of a killed process be recognised, so the code that makes
 * names and the code that matches them must change together.
 */
#include "engine/platform/Files.h"

#include "engine/base/Error.h"
#include "engine/platform/Descriptor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <system_error>
#include <utility>

namespace Engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view TemporaryMark = ".tmp.";

[[noreturn]] void FailWithErrno(std::string_view action, const fs::path& path) {
    Fail("Cannot {} {}: {}", action, path.string(), std::generic_category().message(errno));
}

// A new file beside the path that no other writer shares: its name is this process's and this call's own, and it must
// not exist yet, so whatever stands in the way is passed by.
int CreateTemporary(const fs::path& path, fs::path& temporary) {
    // Shared by all threads, so that two calls at once get different numbers.
    static std::atomic<unsigned> made = 0;
    constexpr int Attempts = 64;
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        // For "save.json" in process 4711 the first name is "save.json.tmp.4711.0".
        temporary = fmt::format("{}{}{}.{}", path.string(), TemporaryMark, getpid(), made++);
        const int file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // Only a taken name is worth another try; any other error goes back to the caller in
        // errno.
        if (file >= 0 || errno != EEXIST) return file;
    }
    return -1;
}

// False, with errno set, when not all of the bytes have reached the disk.
bool WriteToDisk(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        // One write may take only part of the bytes, so the loop goes on with the remainder.
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        // A write of nothing sets no errno, and the caller reports whatever errno holds.
        if (written == 0) errno = EIO;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return fsync(file) == 0;
}

[[noreturn]] void FailRemoving(const fs::path& temporary, std::string_view action, const fs::path& path) {
    // unlink may overwrite errno, which must still name the first failure when the message is
    // built.
    const int failure = errno;
    unlink(temporary.c_str());
    errno = failure;
    FailWithErrno(action, path);
}

bool IsTemporaryName(std::string_view name) {
    // The last mark counts, since the target's own name may contain one. "a.txt.tmp.12.3" matches
    // with 12 and 3; "a.txt.tmp.12" has no second number and does not.
    const size_t mark = name.rfind(TemporaryMark);
    if (mark == std::string_view::npos || mark == 0) return false;
    const std::string_view numbers = name.substr(mark + TemporaryMark.size());
    const size_t dot = numbers.find('.');
    const auto isNumber = [](std::string_view text) {
        return !text.empty() && std::ranges::all_of(text, [](char each) { return each >= '0' && each <= '9'; });
    };
    return dot != std::string_view::npos && isNumber(numbers.substr(0, dot)) && isNumber(numbers.substr(dot + 1));
}

} // namespace

std::string ReadFile(const fs::path& path) {
    // Not blocking, so that a pipe in place of the file is refused rather than waited on.
    Descriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.Get() < 0) FailWithErrno("open", path);
    struct stat status{};
    // Asks about the open descriptor rather than the path, so the check holds for the very file
    // that is read.
    if (fstat(file.Get(), &status) != 0) FailWithErrno("read", path);
    if (!S_ISREG(status.st_mode)) Fail("Cannot read {}: it is no ordinary file", path.string());
    std::string bytes;
    std::array<char, 65536> block;
    for (;;) {
        const ssize_t count = read(file.Get(), block.data(), block.size());
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) FailWithErrno("read", path);
        // Reading to the end instead of trusting the size in status copes with a file that changes
        // length meanwhile.
        if (count == 0) return bytes;
        bytes.append(block.data(), static_cast<size_t>(count));
    }
}

void ReplaceFile(const fs::path& path, std::string_view bytes) {
    fs::path temporary;
    Descriptor file(CreateTemporary(path, temporary));
    if (file.Get() < 0) FailWithErrno("write", path);
    // Closing can still report a failed write, so it must succeed before the old file is given up.
    if (!WriteToDisk(file.Get(), bytes) || !file.Close()) FailRemoving(temporary, "write", path);
    // Both names are in one folder, so the rename swaps the file in one step.
    if (std::rename(temporary.c_str(), path.c_str()) != 0) FailRemoving(temporary, "replace", path);
}

void RemoveLeftoverTemporaries(const fs::path& folder) {
    // With an error code, a folder that cannot be opened simply yields no entries.
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
        if (IsTemporaryName(entry.path().filename().string()) && entry.is_regular_file(error))
            fs::remove(entry.path(), error);
}

} // namespace Engine
