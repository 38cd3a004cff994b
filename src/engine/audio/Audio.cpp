/*
 * Moves each playing source on once a frame by unscaled time, and lets those still playing drive
 * the device if one opened.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundDevice.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"

namespace Engine {

void Audio::Open(SoundDevice* soundDevice) {
    if (!soundDevice) return;
    try {
        soundDevice->Open();
        // Set only after a successful open, so a non-null pointer means sound works.
        device = soundDevice;
    } catch (const Error& error) {
        Log::Warning("Playing without sound: {}", error.what());
    }
}

void Audio::Update() {
    playingSources.ForEach([this](AudioSource& source) {
        source.Advance(Time::UnscaledDeltaTime());
        // Advance may just have ended the source and cleared its clip, which Sound reads.
        if (device && source.IsPlaying()) source.Sound(*device);
    });
}

} // namespace Engine
