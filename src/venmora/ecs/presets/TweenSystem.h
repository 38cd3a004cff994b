#pragma once

#include "venmora/ecs/system/AGameSystem.h"

namespace Venmora::ECS {

// Runs the routines that are handed to onTweenActivate: one step in each update, newest first. Its factories make the
// routines that most timed effects consist of; they count this runner's time, so they stand still whenever it does.
class TweenSystem : public AGameSystem, public IUpdateSystem {
public:
    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

    // The delta time of the latest update.
    static float timeInFrame();

    static Routine WaitTime(float waitTime);
    // Calls the function in every step with the progress: 0 in the first, exactly 1 in the last.
    static Routine Tween(float tweenTime, std::function<void(float)> tweenFunction);
    static Routine Delay(float waitTime, std::function<void()> delayedFunction);

private:
    void TweenAdd(Routine routine);

    std::vector<Routine> enumerators;
};

} // namespace Venmora::ECS
