/*
 * Holds the settings and the running state of a present's idle motion: one transform is turned,
 * another is lifted, each by its own coroutine.
 */
#pragma once

#include "engine/base/AnimationCurve.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "venmora/common/Namespaces.h"

namespace Borvale {

// Turns and bobs a present while it waits.
class RandomItemAnimator : public Component {
public:
    // Starts both anew.
    void PlayRotationAndFloatingAnimation();

    Ref<Transform> targetRotation;
    int rotateSpeed = 55; // degrees a second
    Ref<Transform> targetFloating;
    float floatingDuration = 4;
    float floatingHeight = 0.5f;
    // Read from 0 to 1 over each round; unless both ends match, the present jumps when the round
    // starts again.
    AnimationCurve floatingCurve;

    REFLECT(RandomItemAnimator, Component, targetRotation, rotateSpeed, targetFloating, floatingDuration,
            floatingHeight, floatingCurve)

private:
    void Awake() override;
    Routine Rotate() const;
    Routine Float() const;

    // The local height at curve value 0, taken once in Awake.
    float initialFloatingPosY = 0;
    TaskHandle rotation;
    TaskHandle floating;
};

} // namespace Borvale
