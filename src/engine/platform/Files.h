#pragma once

#include <filesystem>
#include <string>

namespace Engine {

// Both throw on failure and may be called from any thread.
// Refuses what is no ordinary file, such as a pipe or a folder, at once.
std::string ReadFile(const std::filesystem::path& path);
// Writes a temporary file of this call's own, flushes it to disk and renames it, so the path always holds all of the
// old or the new bytes.
void ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

// Deletes the temporary files that ReplaceFile left in the folder when its process was killed as it wrote. Only for a
// folder that no other process writes to.
void RemoveLeftoverTemporaries(const std::filesystem::path& folder);

} // namespace Engine
