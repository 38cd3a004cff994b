#include "engine/audio/SoundDevice.h"

#include "engine/audio/Samples.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

namespace Engine {
namespace {

constexpr int SampleRate = 44100;
constexpr int Stereo = 2;
constexpr int BufferFrames = 512;
constexpr int FadeOutMilliseconds = 60;

void SetChannelVolume(int channel, float volume) {
    Mix_Volume(channel, static_cast<int>(std::lround(Clamp01(volume) * MIX_MAX_VOLUME)));
}

void Limit(void* limiter, Uint8* bytes, int size) {
    static_cast<Limiter*>(limiter)->Apply({reinterpret_cast<float*>(bytes), size / sizeof(float)});
}

void IgnoreAlsa(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/, const char* /*format*/,
                ...) {}

// Silences the ALSA library that SDL has loaded, which prints lines of its own, as when it finds no card: the
// warning that follows a failed open says enough, and SDL reports the faults that matter itself.
void QuietAlsa() {
    using SetHandler = int (*)(decltype(&IgnoreAlsa));
    const char* driver = SDL_GetCurrentAudioDriver();
    if (!driver || std::string_view(driver) != "alsa") return;
    void* library = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (!library) return;
    if (void* set = dlsym(library, "snd_lib_error_set_handler")) reinterpret_cast<SetHandler>(set)(IgnoreAlsa);
    dlclose(library);
}

} // namespace

SoundDevice::~SoundDevice() {
    if (decoding.joinable()) {
        {
            const std::scoped_lock lock(decodingLock);
            isClosing = true;
            toDecode.clear(); // what is left is never played
        }
        decodingWakes.notify_one();
        decoding.join();
    }
    if (!isOpen) return;
    Mix_SetPostMix(nullptr, nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundDevice::Open() {
    if (isOpen) return;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) Fail("{}", SDL_GetError());
    QuietAlsa();
    // Mixed as floats, so that a loud sum reaches the limiter unclipped.
    if (Mix_OpenAudioDevice(SampleRate, AUDIO_F32SYS, Stereo, BufferFrames, nullptr, 0) != 0) {
        const std::string reason = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        Fail("{}", reason);
    }
    isOpen = true;
    Mix_AllocateChannels(ChannelCount);
    Mix_SetPostMix(Limit, &limiter);
}

std::shared_ptr<Samples> SoundDevice::Decode(const std::filesystem::path& path) {
    auto samples = std::make_shared<Samples>(path);
    {
        const std::scoped_lock lock(decodingLock);
        toDecode.push_back(samples);
        if (!decoding.joinable()) decoding = std::thread(&SoundDevice::DecodeInTurn, this);
    }
    decodingWakes.notify_one();
    return samples;
}

void SoundDevice::DecodeInTurn() {
    std::unique_lock lock(decodingLock);
    while (true) {
        decodingWakes.wait(lock, [this] { return isClosing || !toDecode.empty(); });
        // SDL frees what it keeps for a thread of its own only, such as the error of a clip that failed.
        if (isClosing) return SDL_TLSCleanup();
        const std::shared_ptr<Samples> next = std::move(toDecode.front());
        toDecode.pop_front();
        lock.unlock();
        next->DecodeNow();
        lock.lock();
    }
}

Voice SoundDevice::Play(Samples& samples, float volume, bool loop) {
    const Voice voice{++lastVoice};
    if (samples.decoded.valid()) {
        if (TakeOutOfTurn(samples)) samples.DecodeNow();
        samples.decoded.wait();
        samples.decoded = {};
        samples.HandOver();
        if (!samples.chunk) Log::Error("{}: {}", samples.path.string(), samples.error);
    }
    if (!samples.chunk) return voice;
    const int channel = Mix_GroupAvailable(-1);
    if (channel < 0) return voice;
    voices.at(channel) = voice;
    SetChannelVolume(channel, volume);
    Mix_PlayChannel(channel, samples.chunk.get(), loop ? -1 : 0);
    return voice;
}

bool SoundDevice::TakeOutOfTurn(const Samples& samples) {
    const std::scoped_lock lock(decodingLock);
    return std::erase_if(toDecode, [&](const auto& queued) { return queued.get() == &samples; }) > 0;
}

void SoundDevice::SetVolume(Voice voice, float volume) {
    if (const int channel = ChannelOf(voice); channel >= 0) SetChannelVolume(channel, volume);
}

void SoundDevice::Stop(Voice voice) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    // A silent channel refuses to fade.
    if (Mix_FadeOutChannel(channel, FadeOutMilliseconds) == 0) Mix_HaltChannel(channel);
    voices.at(channel) = Voice::None;
}

int SoundDevice::ChannelOf(Voice voice) const {
    const auto found = std::ranges::find(voices, voice);
    return voice == Voice::None || found == voices.end() ? -1 : static_cast<int>(found - voices.begin());
}

} // namespace Engine
