#pragma once

#include "engine/audio/Limiter.h"

#include <array>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>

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

    // Decoded on a thread of the device's own, one clip after another, so that loading need not wait for every sound
    // of the game, and without holding the mixer, so that neither the mix nor playing waits for it. Playing waits for
    // that clip alone: one still in the queue is decoded at once, by the caller. What cannot be decoded is told once,
    // when it is first played.
    std::shared_ptr<Samples> Decode(const std::filesystem::path& path);
    // While every channel is busy, the sound is left out.
    Voice Play(Samples& samples, float volume, bool loop);
    void SetVolume(Voice voice, float volume);
    // Fades out just slowly enough not to click.
    void Stop(Voice voice);

private:
    static constexpr int ChannelCount = 48;

    // Negative when another voice has taken it over.
    int ChannelOf(Voice voice) const;
    void DecodeInTurn();
    // False when the clip has left the queue already.
    bool TakeOutOfTurn(const Samples& samples);

    // Of the decoding thread, which ends before the device closes.
    std::mutex decodingLock;
    std::condition_variable decodingWakes;
    std::deque<std::shared_ptr<Samples>> toDecode;
    bool isClosing = false;
    std::thread decoding;

    bool isOpen = false;
    int lastVoice = 0;
    std::array<Voice, ChannelCount> voices{};
    Limiter limiter; // belongs to the mixer's thread
};

} // namespace Engine
