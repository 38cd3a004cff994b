#pragma once

#include "engine/scene/Component.h"
#include "venmora/ecs/hub/Forward.h"

namespace Venmora::Ingame {

// A bar of two layers: a main fill that jumps to each new value, and a trailing fill that eases after it.
class CommonBar : public Component {
public:
    // Sets both fills.
    void SetValue(float rate);
    // Also shows the value as a number. With `isAnimate` the trailing fill is left behind.
    void SetValue(float value, float maxValue, bool isAnimate);
    void SetValue(int value, int maxValue, bool isAnimate);

    // To be called every frame by whoever shows the bar.
    void AnimateFillUpdate(float deltaTime);

    Ref<RectTransform> root;
    Ref<Slider> mainFill;
    Ref<Slider> animateFill;
    Ref<Text> numText; // optional
    Ref<Animator> animator;
    float fillAnimSpeed = 1; // the share of the gap that the trailing fill closes in a second

    REFLECT(CommonBar, Component, root, mainFill, animateFill, numText, animator, fillAnimSpeed)

private:
    template <class Number>
    void Show(Number value, Number maxValue, bool isAnimate);
};

} // namespace Venmora::Ingame
