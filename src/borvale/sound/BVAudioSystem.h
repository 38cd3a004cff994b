#pragma once

#include "borvale/data/assets/SoundDefinition.h"
#include "venmora/ecs/system/AGameSystem.h"
#include "venmora/ecs/system/Phases.h"

namespace Borvale {

// Plays the music and every sound of the game scene, each on a pooled entity, and keeps them as loud as the player's
// settings say.
class BVAudioSystem : public AGameSystem, public IUpdateSystem {
public:
    explicit BVAudioSystem(Asset<SoundDefinition> soundDefinition) : soundDefinition(std::move(soundDefinition)) {}

    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

private:
    SpawnSoundComponent* OnPlaySoundBV(const Asset<AudioClip>& clip);
    SpawnSoundComponent& PlaySound(const Asset<AudioClip>& clip, float volume);
    void PlayBGM();
    // The first override for a clip of that name, or else the default.
    const SoundDefinition::SettingsDef& GetSetting(const AudioClip& clip) const;

    Asset<SoundDefinition> soundDefinition;
    float currentSoundVolume = 1;
    float currentBGMVolume = 1;
    SpawnSoundComponent* bgmSource = nullptr;
};

} // namespace Borvale
