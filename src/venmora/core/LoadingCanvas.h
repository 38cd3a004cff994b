#pragma once

#include "engine/animation/AnimatorName.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "venmora/common/Namespaces.h"

namespace Engine {
class AnimationClip;
class Animator;
class Slider;
class Text;
} // namespace Engine

namespace Venmora::Core {

// The screen that covers start-up and scene changes. Its fades run on scaled time.
class LoadingCanvas : public Component {
public:
    static constexpr AnimatorName ANIMHASH_FADEIN = "FadeIn";
    static constexpr AnimatorName ANIMHASH_FADEOUT = "FadeOut";

    Task<> FadeIn();
    // Deactivates it at the end, unless a fade-in has begun meanwhile.
    Task<> FadeOut();

    Ref<Animator> animator;
    Ref<Slider> progressSlider;
    Ref<Text> debugProgressText;
    Asset<AnimationClip> fadeinAnimation; // these two give the fades their lengths
    Asset<AnimationClip> fadeoutAnimation;

    REFLECT(LoadingCanvas, Component, animator, progressSlider, debugProgressText, fadeinAnimation, fadeoutAnimation)

private:
    bool isWanted = true;
};

} // namespace Venmora::Core
