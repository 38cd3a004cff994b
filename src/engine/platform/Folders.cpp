#include "engine/platform/Folders.h"

#include "engine/base/Log.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <system_error>

namespace Engine {
namespace {

std::filesystem::path TakePath(char* text, std::string_view what) {
    const std::unique_ptr<char, decltype(&SDL_free)> owner(text, SDL_free);
    if (!text) Fail("There is no {}: {}", what, SDL_GetError());
    return text;
}

} // namespace

std::filesystem::path ProgramFolder() {
    return TakePath(SDL_GetBasePath(), "program folder");
}

std::filesystem::path MakeDataFolder(const std::string& name) {
    return TakePath(SDL_GetPrefPath("", name.c_str()), "data folder");
}

// The lock is on the folder itself, so that it leaves no file behind. Children started later do not inherit it.
FolderLock::FolderLock(const std::filesystem::path& folder)
    : descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (descriptor < 0) Fail("Cannot open {}: {}", folder.string(), std::generic_category().message(errno));
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) return;
    const int failure = errno;
    if (failure == EWOULDBLOCK) {
        close(descriptor);
        Fail("The game is already running on {}", (folder.has_filename() ? folder : folder.parent_path()).string());
    }
    // Some network file systems have no locks; the game then trusts the player to start it once.
    Log::Warning("{} cannot be locked, so nothing keeps a second copy of the game from using it: {}", folder.string(),
                 std::generic_category().message(failure));
}

FolderLock::~FolderLock() {
    close(descriptor);
}

} // namespace Engine
