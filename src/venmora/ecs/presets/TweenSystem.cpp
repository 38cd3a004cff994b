/*
 * Steps the routines it was handed until they finish, and shares the update's delta time through
 * Statics, where the static factories can read it without a system.
 */
#include "venmora/ecs/presets/TweenSystem.h"

namespace Venmora::ECS {

namespace {

struct TimeInFrame {
    float seconds = 0;
};

} // namespace

void TweenSystem::SetupEvents() {
    gameEvent->onTweenActivate.Provide(this, &TweenSystem::TweenAdd);
}

void TweenSystem::OnUpdate(float deltaTime) {
    Statics::Get<TimeInFrame>().seconds = deltaTime;
    // Backwards, so that an erase shifts only routines that were already stepped.
    for (size_t i = enumerators.size(); i-- > 0;)
        if (!enumerators[i].Step()) enumerators.erase(enumerators.begin() + i);
}

void TweenSystem::TweenAdd(Routine routine) {
    enumerators.push_back(std::move(routine));
}

float TweenSystem::timeInFrame() {
    return Statics::Get<TimeInFrame>().seconds;
}

Routine TweenSystem::WaitTime(float waitTime) {
    float elapsed = 0;
    while (elapsed < waitTime) {
        elapsed += timeInFrame();
        co_await NextFrame();
    }
}

Routine TweenSystem::Tween(float tweenTime, std::function<void(float)> tweenFunction) {
    float elapsed = 0;
    while (elapsed < tweenTime) {
        // At 0.25 seconds a step, a time of 1 gives 0, 0.25, 0.5, 0.75 and then the closing 1. A
        // time of 0 skips the loop, and with it the division.
        tweenFunction(elapsed / tweenTime);
        elapsed += timeInFrame();
        co_await NextFrame();
    }
    tweenFunction(1);
}

Routine TweenSystem::Delay(float waitTime, std::function<void()> delayedFunction) {
    co_await WaitTime(waitTime);
    if (delayedFunction) delayedFunction();
}

} // namespace Venmora::ECS
