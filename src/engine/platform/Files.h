#pragma once

#include <filesystem>
#include <string>

namespace Engine {

// Both throw on failure and may be called from any thread.
std::string ReadFile(const std::filesystem::path& path);
// Writes a temporary file, flushes it to disk and renames it, so the path always holds all of the old or the new bytes.
void ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

} // namespace Engine
