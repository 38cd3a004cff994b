#pragma once

#include <SDL_mixer.h>

#include <filesystem>
#include <future>
#include <memory>
#include <string>

namespace Engine {

// A whole clip, decoded for the device.
struct Samples {
    // On the thread that takes it out of the queue.
    void DecodeNow();

    std::filesystem::path path;
    std::promise<void> decoding;
    std::future<void> decoded = decoding.get_future(); // until it is first played
    std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk{nullptr, Mix_FreeChunk};
    std::string error; // why there is no chunk
};

} // namespace Engine
