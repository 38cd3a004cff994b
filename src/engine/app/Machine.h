#pragma once

#include "engine/base/Clock.h"
#include "engine/base/Math.h"

#include <filesystem>
#include <vector>

namespace Engine {

class Device;
class SoundDevice;
class GraphicsDevice;

// Everything that an App takes from outside. With the same machine and a repeatable clock, a run repeats exactly.
struct Machine {
    Clock& clock;
    Device& device;
    uint64_t seed = 0;
    std::filesystem::path dataFolder;
    std::vector<std::filesystem::path> assetFolders;
    Vector2Int screenSize;
    SoundDevice* soundDevice = nullptr; // none plays in silence
    GraphicsDevice* graphics = nullptr; // null draws nothing
};

} // namespace Engine
