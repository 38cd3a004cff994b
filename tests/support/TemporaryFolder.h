#pragma once

#include "engine/base/Error.h"

#include <cstdlib>
#include <filesystem>

namespace Engine {

// Makes a new, empty folder in the system's temporary one, its name begun with the given word. Throws on failure.
inline std::filesystem::path MakeTemporaryFolder(std::string_view word) {
    std::string name = std::filesystem::temp_directory_path() / fmt::format("{}-XXXXXX", word);
    if (!mkdtemp(name.data())) Fail("Cannot make {}", name);
    return name;
}

} // namespace Engine
