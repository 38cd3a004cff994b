#pragma once

// Small behaviours for parts of a panel.

#include "engine/base/Color.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "venmora/ecs/hub/Forward.h"

namespace Engine {
class Picture;
} // namespace Engine

namespace Borvale {

// Turns its object, as for the rays behind a reward. It keeps turning while the game is paused for that reward.
class RadialShineAnimator : public Component {
public:
    float rotateSpeed = 11; // degrees a second

    REFLECT(RadialShineAnimator, Component, rotateSpeed)

private:
    void Update() override;
};

// Tints pictures by the value of the slider on its object.
class SlidingColorChanger : public Component {
public:
    struct TargetData {
        Ref<Picture> image;
        Color color0;
        Color color1;

        REFLECT(TargetData, (), image, color0, color1)
    };

    std::vector<TargetData> targets;

    REFLECT(SlidingColorChanger, Component, targets)

private:
    void Awake() override;
    void Update() override;

    Ref<Slider> slider;
};

// Marks a canvas group that is meant to be animated.
class CanvasGroupTrack : public Component {};

} // namespace Borvale
