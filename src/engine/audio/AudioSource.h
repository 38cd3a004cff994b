#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

#include <optional>

namespace Engine {

class AudioClip;
class SoundDevice;
enum class Voice;

// Plays one clip at a time, equally loud everywhere. It plays on while the game is paused and stops when it is
// disabled. Changes of `volume` and `loop` are heard from the end of the frame.
class AudioSource : public Component {
public:
    // Starts `clip` from its beginning. Without a clip, or while disabled, nothing plays.
    void Play();
    void Stop();
    // Goes by the App's time, so the answer is the same with or without a sound card.
    bool IsPlaying() const { return static_cast<bool>(playing); }

    Asset<AudioClip> clip;
    float volume = 1; // from 0 to 1
    bool loop = false;
    bool playOnEnable = false;

    REFLECT(AudioSource, Component, clip, volume, loop, playOnEnable, Play, Stop)

private:
    friend class Audio;

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void Advance(float seconds);
    void Sound(SoundDevice& device);
    // Leaves the voice to ring out.
    void Finish();

    Asset<AudioClip> playing;
    std::optional<float> position; // seconds into the clip
    Voice voice{};
    bool voiceLoops = false;
};

} // namespace Engine
