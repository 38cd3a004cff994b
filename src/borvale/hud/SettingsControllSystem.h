#pragma once

#include "borvale/sound/SettingsDataInstance.h"
#include "engine/animation/AnimatorName.h"
#include "venmora/ecs/system/AGameSystem.h"
#include "venmora/ecs/system/ISystemUseUI.h"

namespace Borvale {

// Owns the player's settings: keeps them in the preferences, publishes them on the Singleton, and runs their panel,
// which pauses the game for as long as it is seen.
class SettingsControllSystem : public AGameSystem, public ISystemUseUI<SettingsCanvas> {
public:
    static constexpr const char* KEY_BGM_VOLUME = "BGMVolume";
    static constexpr const char* KEY_SOUND_VOLUME = "SoundVolume";
    static constexpr const char* KEY_IS_VIBRATION = "IsVibration";

    SettingsControllSystem();

    void SetupEvents() override;

private:
    static constexpr AnimatorName ANIMHASH_HIDE = "Hide";
    static constexpr AnimatorName ANIMHASH_SHOW = "Show";

    void SetupPanel();
    void Open();
    void Close();
    void OnStateCompleted(AnimatorName state);
    void ChangeVolume(float& volume, const char* key, float value) const;
    void ChangeVibration(bool isOn);
    GameObject& Panel() const;
    Animator& ToggleAnimator() const;

    float bgmVolume;
    float soundVolume;
    bool isVibration;
    SettingsDataInstance settings{[this] { return bgmVolume; }, [this] { return soundVolume; },
                                  [this] { return isVibration; }};
};

} // namespace Borvale
