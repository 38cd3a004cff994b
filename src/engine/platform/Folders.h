#pragma once

#include <filesystem>

namespace Engine {

// The folder that the running program's file is in, whatever the working directory.
std::filesystem::path ProgramFolder();
// The user's own folder for the program of that name, $XDG_DATA_HOME/<name>. Makes it, or throws.
std::filesystem::path MakeDataFolder(const std::string& name);

} // namespace Engine
