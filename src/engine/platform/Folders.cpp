#include "engine/platform/Folders.h"

#include "engine/base/Log.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <memory>
#include <system_error>

namespace Engine {

std::filesystem::path ProgramFolder() {
    const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetBasePath(), SDL_free);
    if (!path) Fail("There is no program folder: {}", SDL_GetError());
    return path.get();
}

std::filesystem::path DataFolder(const std::string& name) {
    if (const char* data = SDL_getenv("XDG_DATA_HOME"); data && *data) return std::filesystem::path(data) / name;
    const char* home = SDL_getenv("HOME");
    if (!home || !*home) Fail("There is no data folder: neither XDG_DATA_HOME nor HOME is set");
    return std::filesystem::path(home) / ".local/share" / name;
}

std::filesystem::path MakeDataFolder(const std::string& name) {
    const std::filesystem::path folder = DataFolder(name);
    std::filesystem::path made;
    for (const std::filesystem::path& part : folder) {
        made /= part;
        if (mkdir(made.c_str(), S_IRWXU) != 0 && errno != EEXIST)
            Fail("Cannot make the data folder {}: {}", made.string(), std::generic_category().message(errno));
    }
    if (!std::filesystem::is_directory(folder))
        Fail("Cannot make the data folder {}: a file is there", folder.string());
    return folder;
}

// The lock is on the folder itself, so that it leaves no file behind. Children started later do not inherit it.
FolderLock::FolderLock(const std::filesystem::path& path)
    : folder(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (folder.Get() < 0) Fail("Cannot open {}: {}", path.string(), std::generic_category().message(errno));
    if (flock(folder.Get(), LOCK_EX | LOCK_NB) == 0) return;
    const int failure = errno;
    if (failure == EWOULDBLOCK) Fail("The game is already running on {}", path.string());
    // Some network file systems have no locks; the game then trusts the player to start it once.
    Log::Warning("{} cannot be locked, so nothing keeps a second copy of the game from using it: {}", path.string(),
                 std::generic_category().message(failure));
}

} // namespace Engine
