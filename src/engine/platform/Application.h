#pragma once

#include "engine/base/Service.h"
#include "engine/platform/Device.h"

#include <filesystem>

namespace Engine {

// What the game can know about the program it runs in.
class Application : public Service<Application> {
public:
    Application(std::string version, std::filesystem::path dataFolder, Device& device)
        : version(std::move(version)), dataFolder(std::move(dataFolder)), device(device) {}

    static const std::string& Version() { return Current().version; }
    // Where the player's files are kept.
    static const std::filesystem::path& DataFolder() { return Current().dataFolder; }
    // Shows the page in the system's browser.
    static void OpenUrl(const std::string& url) { Current().device.OpenUrl(url); }

private:
    std::string version;
    std::filesystem::path dataFolder;
    Device& device;
};

} // namespace Engine
