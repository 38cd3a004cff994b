#pragma once

#include "engine/platform/Descriptor.h"

#include <filesystem>

namespace Engine {

// The folder that the running program's file is in, whatever the working directory.
std::filesystem::path ProgramFolder();
// The user's own folder for the program of that name, $XDG_DATA_HOME/<name> (~/.local/share/<name> by default),
// whether it is there or not. Throws when neither variable is set.
std::filesystem::path DataFolder(const std::string& name);
// The same, made where it is missing. Each folder that it makes, parents too, is for the owner alone (0700, less the
// umask); one that is there already is left as it is. Throws when it cannot be made.
std::filesystem::path MakeDataFolder(const std::string& name);

// Keeps a folder for this process alone while it lives. The system lets go of it when the process ends, however it
// ends, so nothing is left to clear up after a crash. Throws when another process holds the folder.
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    Descriptor folder;
};

} // namespace Engine
