#pragma once

#include "engine/base/Service.h"

#include <filesystem>

namespace Engine {

// What the game can know about the program it runs in.
class Application : public Service<Application> {
public:
    Application(std::string version, std::filesystem::path dataFolder)
        : version(std::move(version)), dataFolder(std::move(dataFolder)) {}

    static const std::string& Version() { return Current().version; }
    // Where the player's files are kept.
    static const std::filesystem::path& DataFolder() { return Current().dataFolder; }

private:
    std::string version;
    std::filesystem::path dataFolder;
};

} // namespace Engine
