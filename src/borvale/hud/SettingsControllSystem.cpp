/*
 * Loads the player's settings, publishes them and keeps them in step with the settings panel. The
 * game is paused from the click that opens the panel until its hide animation has ended. Changes
 * count only while the panel is active: they go to the member and the preferences at once, and
 * closing flushes the preferences.
 */
#include "borvale/hud/SettingsControllSystem.h"

#include "borvale/hud/SettingsCanvas.h"
#include "engine/animation/Animator.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "venmora/common/AnimatorExtensions.h"
#include "venmora/ecs/hub/GameEvent.h"
#include "venmora/ecs/resources/Singleton.h"

namespace Borvale {
namespace {

// An animator at this speed is at the end of its state in one frame.
constexpr float InstantSpeed = 9999;

} // namespace

// On a first start, with nothing stored, both volumes are 1 and vibration is on.
SettingsControllSystem::SettingsControllSystem()
    : bgmVolume(Preferences::GetFloat(KEY_BGM_VOLUME, 1)),
      soundVolume(Preferences::GetFloat(KEY_SOUND_VOLUME, 1)),
      isVibration(Preferences::GetInt(KEY_IS_VIBRATION, 1) == 1) {
    Singleton::instance().settings = settings;
}

void SettingsControllSystem::SetupEvents() {
    gameEvent->onPreloadedGame.Subscribe(this, &SettingsControllSystem::SetupPanel);
}

void SettingsControllSystem::SetupPanel() {
    const SettingsCanvas& canvas = *canvas1;
    canvas.openButton->onClick.Subscribe(this, &SettingsControllSystem::Open);
    canvas.closeButton->onClick.Subscribe(this, &SettingsControllSystem::Close);
    ListenAnimationComplete(*canvas.panelAnimator, this, &SettingsControllSystem::OnStateCompleted);
    canvas.slider_sound->onValueChanged.Subscribe(
        this, [this](float value) { ChangeVolume(soundVolume, KEY_SOUND_VOLUME, value); });
    canvas.slider_bgm->onValueChanged.Subscribe(
        this, [this](float value) { ChangeVolume(bgmVolume, KEY_BGM_VOLUME, value); });
    // The panel is deactivated between uses and the toggle's animator with it; this keeps its
    // state over that time.
    ToggleAnimator().keepStateWhileDisabled = true;
    canvas.toggle_vibration->onValueChanged.Subscribe(this, &SettingsControllSystem::ChangeVibration);
    canvas.versionText->SetText("version-" + Application::Version());

    // These calls only bring the controls in line with the loaded values. While the panel is still
    // inactive, the change handlers ignore them, so nothing is stored and no click is heard.
    canvas.slider_bgm->SetValue(bgmVolume);
    canvas.slider_sound->SetValue(soundVolume);
    canvas.toggle_vibration->SetIsOn(isVibration);
}

void SettingsControllSystem::Open() {
    gameFunction->Pause(true);
    // The panel is activated before the toggle's animator is set, so the animator is already
    // running when it gets its values.
    Panel().SetActive(true);
    gameEvent->onPlaySoundPreset_UIClick();
    ToggleAnimator().SetBool("IsOn", isVibration);
    // The toggle jumps to its stored position instead of sliding there in view. Normal speed
    // returns once the panel's show state has ended.
    ToggleAnimator().speed = InstantSpeed;
}

void SettingsControllSystem::Close() {
    gameEvent->onPlaySoundPreset_UIClick();
    canvas1->panelAnimator->Play(ANIMHASH_HIDE);
    Preferences::Flush();
}

void SettingsControllSystem::OnStateCompleted(AnimatorName state) {
    if (state == ANIMHASH_SHOW) ToggleAnimator().speed = 1;
    if (state != ANIMHASH_HIDE) return;
    // Done only now, so that the hide animation is seen to its end and the game stays paused
    // behind it.
    Panel().SetActive(false);
    gameFunction->Pause(false);
}

// The volume is a reference to the member for music or sound, so one method serves both sliders.
void SettingsControllSystem::ChangeVolume(float& volume, const char* key, float value) const {
    if (!Panel().IsActiveSelf()) return;
    volume = value;
    Preferences::SetFloat(key, value);
}

void SettingsControllSystem::ChangeVibration(bool isOn) {
    if (!Panel().IsActiveSelf()) return;
    gameEvent->onPlaySoundPreset_UIClick();
    isVibration = isOn;
    Preferences::SetInt(KEY_IS_VIBRATION, isOn ? 1 : 0);
}

GameObject& SettingsControllSystem::Panel() const {
    return *canvas1->panelAnimator->gameObject;
}

Animator& SettingsControllSystem::ToggleAnimator() const {
    return canvas1->toggle_vibration->gameObject->RequireComponent<Animator>();
}

} // namespace Borvale
