/*
 * Plays clips on pooled entities and keeps their volume in line with the settings. Sound effects
 * and background music both go through PlaySound, which looks up the clip's setting and fills in
 * the entity. The music is also remembered in bgmSource, so that OnUpdate can leave it out of the
 * sound volume and give it its own.
 */
#include "borvale/sound/BVAudioSystem.h"

#include "borvale/sound/SettingsDataInstance.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "venmora/ecs/hub/GameEvent.h"
#include "venmora/ecs/presets/LifeTimeComponent.h"
#include "venmora/ecs/presets/SpawnSoundComponent.h"
#include "venmora/ecs/resources/Singleton.h"

namespace Borvale {
namespace {

const SettingsDataInstance& Settings() {
    return *Singleton::instance().settings;
}

// maxVolume stays as it is, so a new setting is not multiplied onto an old one: 0.8 at a setting
// of 0.5 plays at 0.4.
void SetVolume(const SpawnSoundComponent& sound, float volume) {
    sound.audioSource->volume = sound.maxVolume * volume;
}

} // namespace

void BVAudioSystem::SetupEvents() {
    gameEvent->onPreloadedGame.Subscribe(this, &BVAudioSystem::PlayBGM);
    gameEvent->onPlaySoundBV.Provide(this, &BVAudioSystem::OnPlaySoundBV);
    gameEvent->onPlaySoundPreset_UIClick.Subscribe(this, [this] { OnPlaySoundBV(soundDefinition->uiClick); });
}

void BVAudioSystem::OnUpdate(float) {
    // The sounds are walked only when the setting has changed, as new ones start at the current
    // volume.
    if (currentSoundVolume != Settings().SoundVolume()) {
        currentSoundVolume = Settings().SoundVolume();
        entityManager->Foreach<SoundPlayerGroup>([&](SoundPlayerGroup& group) {
            const SpawnSoundComponent& sound = *group.data1;
            if (&sound != bgmSource && !sound.manualControllVolume) SetVolume(sound, currentSoundVolume);
        });
    }
    if (currentBGMVolume != Settings().BGMVolume()) {
        currentBGMVolume = Settings().BGMVolume();
        if (bgmSource) SetVolume(*bgmSource, currentBGMVolume);
    }
}

// An empty clip gives null, so callers have to check the result.
SpawnSoundComponent* BVAudioSystem::OnPlaySoundBV(const Asset<AudioClip>& clip) {
    return clip ? &PlaySound(clip, Settings().SoundVolume()) : nullptr;
}

SpawnSoundComponent& BVAudioSystem::PlaySound(const Asset<AudioClip>& clip, float volume) {
    const SoundDefinition::SettingsDef& setting = GetSetting(*clip);
    Entity& entity = gameFunction->onSpawnEntityFromPool(soundDefinition->audioPlayerPrefab);

    // A pooled entity comes back as its last user left it.
    auto& life = entity.Get<LifeTimeComponent>();
    life.enable = true;
    life.lifetime = clip->Length();
    auto& sound = entity.Get<SpawnSoundComponent>();
    sound.manualControllVolume = false;
    sound.maxVolume = setting.volumeMultiplier;
    sound.audioSource->clip = clip;
    sound.audioSource->loop = setting.isLoop;
    SetVolume(sound, volume);

    // Listeners get the entity filled in, but not yet playing.
    gameEvent->onSpawnedEntity(entity);
    sound.audioSource->Play();
    return sound;
}

void BVAudioSystem::PlayBGM() {
    if (!soundDefinition->prePlayBGM) return;
    bgmSource = &PlaySound(soundDefinition->prePlayBGM, Settings().BGMVolume());
    bgmSource->audioSource->loop = true;
    // PlaySound has set a lifetime of one clip length, which does not suit music that loops.
    bgmSource->owner->Get<LifeTimeComponent>().enable = false;
}

const SoundDefinition::SettingsDef& BVAudioSystem::GetSetting(const AudioClip& clip) const {
    // Clips are matched by name, and the first match wins.
    for (const SoundDefinition::SettingsDef& setting : soundDefinition->overrideSettings)
        if (setting.clip && setting.clip->Name() == clip.Name()) return setting;
    return soundDefinition->defaultSettings;
}

} // namespace Borvale
