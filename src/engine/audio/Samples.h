#pragma once

#include <SDL_mixer.h>

#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

// A whole clip, decoded for the device.
struct Samples {
    // For the device as it is open now.
    explicit Samples(std::filesystem::path path);

    // On the thread that takes it out of the queue. It calls nothing of the mixer's, so that neither the mix nor
    // playing waits for it, and two can run at once.
    void DecodeNow();
    // On the thread that plays, once decoded: lends the samples to the mixer, or keeps why there are none.
    void HandOver();

    std::filesystem::path path;
    SDL_AudioSpec mix{}; // the rate, sample type and channels that the device mixes
    std::promise<void> decoding;
    std::future<void> decoded = decoding.get_future(); // until it is first played
    std::vector<Uint8> bytes;                          // in the mixer's format; the chunk only points at them
    std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk{nullptr, Mix_FreeChunk};
    std::string error; // why there is no chunk
};

} // namespace Engine
