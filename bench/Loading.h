#pragma once

#include <filesystem>
#include <string_view>

namespace Borvale {

// Followed by a data folder, it makes this program play until the game is playable and its first frames are drawn.
constexpr std::string_view LoadOption = "--load";

struct Loading {
    // From the start of a new process, with a window, sound and the machine's clock, to the end of its first playable
    // frame.
    double seconds;
    // The worst of the first frames drawn after the loading cover has lifted.
    double firstFramesMaxMs;
};

// The median of each over a few starts. The save is one from late in a run.
Loading MeasureStarts();

// What that process does. It ends the process, with success only once the game is playable.
[[noreturn]] void PlayUntilPlayable(const std::filesystem::path& dataFolder);

} // namespace Borvale
