#include "engine/platform/Folders.h"

#include "engine/base/Error.h"

#include <SDL.h>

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

} // namespace Engine
