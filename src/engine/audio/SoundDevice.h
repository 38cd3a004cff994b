#pragma once

#include "engine/audio/Limiter.h"

#include <array>
#include <filesystem>
#include <memory>

namespace Engine {

// A whole clip, decoded for the device.
struct Samples;

// Names one playing of a clip. Once that is over, using it does nothing.
enum class Voice { None };

// The machine's sound card, and the mix that goes to it. It outlives the App that it is handed to.
class SoundDevice {
public:
    SoundDevice() = default;
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;
    ~SoundDevice();

    // Throws when there is no sound card. The other functions need an open device.
    void Open();

    std::shared_ptr<Samples> Decode(const std::filesystem::path& path);
    // While every channel is busy, the sound is left out.
    Voice Play(const Samples& samples, float volume, bool loop);
    void SetVolume(Voice voice, float volume);
    // Fades out just slowly enough not to click.
    void Stop(Voice voice);

private:
    static constexpr int ChannelCount = 48;

    // Negative when another voice has taken it over.
    int ChannelOf(Voice voice) const;

    bool isOpen = false;
    int lastVoice = 0;
    std::array<Voice, ChannelCount> voices{};
    Limiter limiter; // belongs to the mixer's thread
};

} // namespace Engine
