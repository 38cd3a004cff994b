/*
 * Keeps a source's position by frame time and has the device's voice follow: Advance moves the
 * position, then Sound starts the voice or adjusts it.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundDevice.h"

namespace Engine {

void AudioSource::Play() {
    Stop();
    if (!clip || !IsRunning()) return;
    // Held apart from `clip`, so assigning another clip does not disturb this playing.
    playing = clip;
    Audio::Current().playingSources.Add(*this);
}

void AudioSource::Stop() {
    if (SoundDevice* device = Audio::Current().device) device->Stop(voice);
    Finish();
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::Advance(float seconds) {
    // The frame in which it was started does not count.
    position = position ? *position + seconds : 0;
    if (*position < playing->Length()) return;

    if (loop) {
        // At 2.3 s into a 2 s clip, the position wraps to 0.3 s.
        position = std::fmod(*position, playing->Length());
        // A voice begun without looping ends by itself; forgetting it makes the next Sound start a
        // looping one.
        if (!voiceLoops) voice = Voice::None;
    } else if (voiceLoops) {
        // This voice was started as endless and would never ring out.
        Stop();
    } else {
        Finish();
    }
}

void AudioSource::Sound(SoundDevice& device) {
    if (voice != Voice::None) return device.SetVolume(voice, volume);
    voice = device.Play(*playing->samples, volume, loop);
    voiceLoops = loop;
}

void AudioSource::Finish() {
    Audio::Current().playingSources.Remove(*this);
    playing = nullptr;
    position.reset();
    voice = Voice::None;
}

} // namespace Engine
