#pragma once

#include "engine/animation/AnimatorName.h"
#include "engine/scene/Component.h"
#include "venmora/ecs/hub/Forward.h"

#include <array>
#include <functional>

namespace Engine {
class Button;
class Picture;
} // namespace Engine

namespace Borvale {

// The bubble in which the player's character speaks, letter by letter and on unscaled time. Its object is active only
// while it is shown.
class PlayerTalkPanel : public Component {
public:
    enum class ShowMode {
        Common,    // over a close-up of the speaker
        WithFocus, // over a spotlight on what the camera looks at
    };

    // To be called before every show, with what is to happen once the panel has gone again.
    void Init(std::function<void()> cbHidden);
    void Show(ShowMode showMode, const std::string& text);
    // The same, but it cannot be closed until that long after the last letter, which is when the routine ends.
    Routine ShowIE(ShowMode showMode, std::string text, float taptocontinueActiveTime);
    void Hide();
    Routine ShowTextIE(float characterShowInterval) const;

    Ref<Animator> animator;
    Ref<Button> closeButton;
    Ref<Text> mainText;
    Ref<Text> shadowText;
    Ref<GameObject> arrowRoot;
    Ref<Picture> playerOnlyRenderImage;
    Ref<Picture> stencilWriter;
    Ref<GameObject> taptocontinueTextRoot;

    REFLECT(PlayerTalkPanel, Component, animator, closeButton, mainText, shadowText, arrowRoot, playerOnlyRenderImage,
            stencilWriter, taptocontinueTextRoot)

private:
    void LateUpdate() override;

    void CreateCloseUpCamera();
    // Holds the close-up as far from the speaker as an unzoomed view is, so that the zoom leaves its framing alone.
    void FrameSpeaker();
    void OnAnimationCompleted(AnimatorName state);

    std::function<void()> cbHidden;
    bool isInitialized = false;
    Ref<Camera> playerOnlyRenderCamera;
    Ref<Transform> speaker;
    bool waitingForShowAnim = false; // a ShowIE will do the typing
};

constexpr auto Enumerators(PlayerTalkPanel::ShowMode) {
    return std::array{PlayerTalkPanel::ShowMode::Common, PlayerTalkPanel::ShowMode::WithFocus};
}

} // namespace Borvale
