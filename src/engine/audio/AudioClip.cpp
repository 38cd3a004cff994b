/*
 * Measures a clip's length from its file, then queues the decoding only if a device is open, so
 * that timing is the same in silence.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/Audio.h"
#include "engine/audio/SoundDevice.h"
#include "engine/base/Error.h"

#include <SDL.h>
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace Engine {
namespace {

// The mixer reads nothing without a sound card, so lengths are taken from the files themselves.
double WaveLength(const std::filesystem::path& path) {
    SDL_AudioSpec format;
    Uint8* bytes = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV(path.c_str(), &format, &bytes, &size)) Fail("not a WAV file: {}", SDL_GetError());
    SDL_FreeWAV(bytes);
    // Bytes to bits, samples, frames, seconds: 176400 bytes of 16-bit stereo at 44100 Hz give
    // 1411200 bits, 88200 samples, 44100 frames, 1 s.
    return size * 8.0 / SDL_AUDIO_BITSIZE(format.format) / format.channels / format.freq;
}

double VorbisLength(const std::filesystem::path& path) {
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) Fail("not an Ogg Vorbis file");
    const double seconds = ov_time_total(&file, -1);
    ov_clear(&file);
    return seconds;
}

} // namespace

void AudioClip::LoadFile(const std::filesystem::path& path) {
    length = static_cast<float>(path.extension() == ".ogg" ? VorbisLength(path) : WaveLength(path));
    // AudioSource wraps its position by this length, so zero must not pass; a negative error code
    // from ov_time_total ends here too.
    if (length <= 0) Fail("the clip is empty");
    if (SoundDevice* device = Audio::Current().device) samples = device->Decode(path);
}

} // namespace Engine
