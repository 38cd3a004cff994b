/*
 * Turns a sound file into bytes in the mixer's own format, in steps that may run on different
 * threads. The constructor notes the format of the open device, DecodeNow reads and converts the
 * file, and HandOver wraps the result in a chunk. Failures travel between the steps as text in
 * `error`. HandOver may read `bytes` and `error` only once `decoded` is ready, as nothing else
 * guards them.
 */
#include "engine/audio/Samples.h"

#include "engine/base/Error.h"

#include <SDL.h>
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <limits>
#include <mutex>
#include <span>

namespace Engine {
namespace {

constexpr int FramesARead = 4096;

// Into the mixer's format, resampled and with the channels mixed up or down as the mixer's own loader would.
std::vector<Uint8> Convert(const SDL_AudioSpec& from, std::span<const Uint8> sound, const SDL_AudioSpec& to) {
    SDL_AudioCVT conversion;
    {
        // SDL fills its table of resampling filters on first use, and is not said to be safe for two threads there: a
        // clip played before its turn is decoded beside the device's thread.
        static std::mutex building;
        const std::scoped_lock lock(building);
        if (SDL_BuildAudioCVT(&conversion, from.format, from.channels, from.freq, to.format, to.channels, to.freq) < 0)
            Fail("cannot be converted: {}", SDL_GetError());
    }
    if (!conversion.needed) return {sound.begin(), sound.end()};
    // The buffer takes len_mult times the input and SDL counts it in an int: with a len_mult of 8,
    // more than 268435455 bytes are refused before the product can overflow.
    if (sound.size() > static_cast<size_t>(std::numeric_limits<int>::max() / conversion.len_mult))
        Fail("too long to play");
    // Converted in place, in a buffer that has room for every step.
    std::vector<Uint8> converted(sound.size() * static_cast<size_t>(conversion.len_mult));
    std::ranges::copy(sound, converted.begin());
    conversion.buf = converted.data();
    conversion.len = static_cast<int>(sound.size());
    if (SDL_ConvertAudio(&conversion) != 0) Fail("cannot be converted: {}", SDL_GetError());
    // The buffer was sized for the largest step; len_cvt is what the result fills.
    converted.resize(static_cast<size_t>(conversion.len_cvt));
    return converted;
}

std::vector<Uint8> ReadWave(const std::filesystem::path& path, const SDL_AudioSpec& mix) {
    SDL_AudioSpec format;
    Uint8* bytes = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV(path.c_str(), &format, &bytes, &size)) Fail("not a WAV file: {}", SDL_GetError());
    // Frees SDL's buffer even when Convert throws.
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> freeing(bytes, SDL_FreeWAV);
    return Convert(format, {bytes, size}, mix);
}

std::vector<Uint8> ReadVorbis(const std::filesystem::path& path, const SDL_AudioSpec& mix) {
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) Fail("not an Ogg Vorbis file");
    const std::unique_ptr<OggVorbis_File, decltype(&ov_clear)> closing(&file, ov_clear);
    const vorbis_info first = *ov_info(&file, -1);
    std::vector<float> interleaved;
    float** channels = nullptr;
    int part = 0;
    // Zero frames mean the end and a negative count an error; `part` receives the section that the
    // frames came from.
    for (long frames; (frames = ov_read_float(&file, &channels, FramesARead, &part)) != 0;) {
        if (frames < 0) Fail("the data is damaged after {:.2f} s", ov_time_tell(&file));
        const vorbis_info* info = ov_info(&file, part);
        // A chained file may change format between sections, but a single spec describes the whole
        // result to Convert.
        if (info->rate != first.rate || info->channels != first.channels) Fail("its parts differ in rate or channels");
        const size_t start = interleaved.size();
        interleaved.resize(start + static_cast<size_t>(frames * first.channels));
        // The decoder gives one array per channel. In stereo, frame 3 of channel 1 goes to start +
        // 3 * 2 + 1 = start + 7.
        for (long frame = 0; frame < frames; ++frame)
            for (int channel = 0; channel < first.channels; ++channel)
                interleaved[start + static_cast<size_t>(frame * first.channels + channel)] = channels[channel][frame];
    }
    const SDL_AudioSpec format{
        .freq = static_cast<int>(first.rate), .format = AUDIO_F32SYS, .channels = static_cast<Uint8>(first.channels)};
    return Convert(format, {reinterpret_cast<const Uint8*>(interleaved.data()), interleaved.size() * sizeof(float)},
                   mix);
}

} // namespace

Samples::Samples(std::filesystem::path path) : path(std::move(path)) {
    int channels = 0;
    Mix_QuerySpec(&mix.freq, &mix.format, &channels);
    mix.channels = static_cast<Uint8>(channels);
}

void Samples::DecodeNow() {
    try {
        bytes = path.extension() == ".ogg" ? ReadVorbis(path, mix) : ReadWave(path, mix);
    } catch (const std::exception& failure) {
        // Kept as text, because an exception leaving the decoding thread would end the program.
        error = failure.what();
    }
    // Reached after a failure too: SoundDevice::Play waits for this without a time limit.
    decoding.set_value();
}

void Samples::HandOver() {
    if (!error.empty()) return;
    if (bytes.size() > std::numeric_limits<Uint32>::max()) {
        error = "too long to play";
        return;
    }
    // From here on `bytes` must not be resized or replaced while the chunk is in use.
    chunk.reset(Mix_QuickLoad_RAW(bytes.data(), static_cast<Uint32>(bytes.size())));
    if (!chunk) error = Mix_GetError();
}

} // namespace Engine
