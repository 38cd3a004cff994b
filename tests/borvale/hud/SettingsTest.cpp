/*
 * Works the settings panel by taps and slider values and checks the effect on the pause, the
 * volumes, the vibration and the stored preferences. Sounds are started through the hub, which
 * hands back their SpawnSoundComponent, and the music is found among the sound entities. Volumes
 * are compared as shares of each sound's own maximum, so clips of different loudness can be held
 * against one slider value. The last test leaves the panel aside and follows a sound component
 * from its start to its reuse.
 */
#include "borvale/data/assets/SoundDefinition.h"
#include "borvale/hud/SettingsCanvas.h"
#include "borvale/support/GameTest.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Time.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "venmora/core/HapticsType.h"
#include "venmora/ecs/presets/SpawnSoundComponent.h"
#include "venmora/ecs/system/Canvases.h"

namespace Borvale {
namespace {

SettingsCanvas& Settings() {
    return *GameTest::Main().canvases->settingsCanvas;
}

SoundDefinition& Sounds() {
    return *GameTest::Main().soundDefinition;
}

// Tells the music from other sounds by its clip. It is looked up at every call because a restart
// brings new entities.
const SpawnSoundComponent& Music() {
    const Entity* entity = GameTest::Entities().GetFirstFromPredicate<SoundPlayerGroup>(
        [](Entity& each) { return each.Get<SpawnSoundComponent>().audioSource->clip == Sounds().prePlayBGM; });
    if (!entity) Fail("No music is playing");
    return entity->Get<SpawnSoundComponent>();
}

// As a share of its full volume.
float Loudness(const SpawnSoundComponent& sound) {
    return sound.audioSource->volume / sound.maxVolume;
}

// The half second lets the panel finish opening before its controls are tapped.
void Open(GameTest& game) {
    game.Tap(*Settings().openButton->gameObject);
    game.StepSeconds(0.5);
}

TEST(Settings, ThePanelPausesTheGameUntilItHasGone) {
    GameTest game;
    Open(game);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_THAT(Settings().versionText->GetText(), testing::MatchesRegex("version-[0-9.]+"));

    game.Tap(*Settings().closeButton->gameObject);
    // The tap alone does not end the pause; time runs again only once the panel has finished
    // closing.
    EXPECT_EQ(Time::Scale(), 0);
    game.StepSeconds(0.5);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Settings().panelAnimator->IsRunning());
    // Nothing was changed on the panel, so closing it must not store any of the defaults.
    for (const char* key : {"BGMVolume", "SoundVolume", "IsVibration"}) EXPECT_FALSE(Preferences::HasKey(key)) << key;

    Open(game);
    EXPECT_TRUE(Settings().panelAnimator->IsRunning());
}

TEST(Settings, EachSliderTurnsItsOwnSoundsWhileTheyPlay) {
    GameTest game;
    const SpawnSoundComponent& sound = *game.Hub().onPlaySoundBV(Sounds().whistleSound);
    SpawnSoundComponent& manual = *game.Hub().onPlaySoundBV(Sounds().whistleSound);
    // A sound with this flag is left to whoever started it: the slider brings its twin down to a
    // half, while this one stays at full volume.
    manual.manualControllVolume = true;
    Open(game);

    // A tap lands in the middle of the slider, which sets it to 0.5.
    game.Tap(*Settings().slider_sound->gameObject);
    EXPECT_NEAR(Loudness(sound), 0.5f, 0.01f);
    EXPECT_EQ(Loudness(manual), 1);
    EXPECT_EQ(Loudness(Music()), 1);

    Settings().slider_bgm->SetValue(0.25f);
    game.Step();
    EXPECT_FLOAT_EQ(Loudness(Music()), 0.25f);
    EXPECT_NEAR(Loudness(sound), 0.5f, 0.01f);
}

TEST(Settings, ClosingThePanelKeepsThemThroughAKill) {
    GameTest game;
    game.Hub().onVibrate(HapticsType::Medium);
    EXPECT_EQ(game.device.vibrations.size(), 1);

    Open(game);
    Settings().slider_bgm->SetValue(0.25f);
    Settings().slider_sound->SetValue(0.75f);
    game.Tap(*Settings().toggle_vibration->gameObject);
    game.Tap(*Settings().closeButton->gameObject);
    // Comes before the panel has had time to close, so the settings must be stored on the tap
    // itself.
    game.Kill();
    game.Start();
    game.WaitUntilLoaded();

    game.Hub().onVibrate(HapticsType::Medium);
    // The device keeps its list through the restart, so a count still at 1 means that the second
    // vibration was held back.
    EXPECT_EQ(game.device.vibrations.size(), 1);
    EXPECT_FLOAT_EQ(Loudness(Music()), 0.25f);
    EXPECT_FLOAT_EQ(Loudness(*game.Hub().onPlaySoundBV(Sounds().uiClick)), 0.75f);

    game.Tap(*Settings().openButton->gameObject);
    game.Step();
    EXPECT_EQ(Settings().slider_bgm->Value(), 0.25f);
    // After a single step the knob is already on its off side, so the panel opens with the stored
    // values in place.
    EXPECT_LT(Settings().toggle_vibration->gameObject->Find("Knob")->transform->LocalPosition().x, -40);
}

TEST(Sound, AClipPlaysOnceWithItsOwnSettingWhileTheMusicGoesOn) {
    GameTest game;
    EXPECT_EQ(game.Hub().onPlaySoundBV(nullptr), nullptr);
    auto& overrides = Sounds().overrideSettings;
    // Goes in front of any entry that the list may already hold for this clip.
    overrides.insert(overrides.begin(), {.clip = Sounds().whistleSound, .volumeMultiplier = 0.3f});

    SpawnSoundComponent* sound = game.Hub().onPlaySoundBV(Sounds().whistleSound);
    sound->manualControllVolume = true;
    EXPECT_FLOAT_EQ(sound->audioSource->volume, 0.3f);
    game.StepSeconds(Sounds().whistleSound->Length() - 0.1);
    EXPECT_TRUE(sound->audioSource->IsPlaying());
    game.StepSeconds(0.2);
    EXPECT_FALSE(sound->owner->isAlive);

    // The finished sound's component is handed out again for the next clip, so the flag set above
    // has to be cleared by then.
    ASSERT_EQ(game.Hub().onPlaySoundBV(Sounds().explosionSE), sound);
    EXPECT_FALSE(sound->manualControllVolume);

    // Coarse steps take the clock past the end of the music in few frames; that it still plays
    // afterwards shows that it repeats.
    game.clock.step = 0.25;
    game.StepSeconds(Sounds().prePlayBGM->Length() + 1);
    EXPECT_TRUE(Music().audioSource->IsPlaying());
}

} // namespace
} // namespace Borvale
