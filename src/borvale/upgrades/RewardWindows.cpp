/*
 * Holds the game while a reward window is up and lets it run again at the press of its button.
 */
#include "borvale/upgrades/RewardWindows.h"

#include "engine/animation/Animator.h"
#include "engine/base/Waits.h"
#include "engine/ui/Button.h"
#include "venmora/common/Panels.h"
#include "venmora/ecs/hub/GameEvent.h"
#include "venmora/ecs/hub/GameFunction.h"
#include "venmora/ecs/system/AGameSystem.h"

namespace Borvale {

void PauseForReward(AGameSystem& system, const Asset<AudioClip>& sound, Button& button,
                    std::function<void()> closeWindow) {
    system.gameEvent->onChangePlayable(false);
    system.gameFunction->Pause(true);
    system.gameEvent->onPlaySoundBV(sound);

    // Drops whatever an earlier reward subscribed, which one press would otherwise call as well.
    button.onClick.Clear();
    button.onClick.Subscribe(&system, [&system, closeWindow = std::move(closeWindow)] {
        // The pause ends before closeWindow runs, so a hide that waits on game time, as
        // HideRewardWindow does, can finish.
        system.gameEvent->onChangePlayable(true);
        system.gameFunction->Pause(false);
        closeWindow();
    });
}

Routine HideRewardWindow(Ref<Animator> animator) {
    animator->Play(HideState);
    co_await WaitSeconds(1);
}

} // namespace Borvale
