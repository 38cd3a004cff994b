#include "borvale/upgrades/RewardWindows.h"

#include "engine/animation/Animator.h"
#include "engine/base/Waits.h"

namespace Borvale {

Routine HideRewardWindow(Ref<Animator> animator) {
    animator->Play("Hide");
    co_await WaitSeconds(1);
}

} // namespace Borvale
