#pragma once

// The windows that celebrate a find. They open while the game is paused, so their animators run on unscaled time.

#include "engine/scene/Asset.h"
#include "venmora/ecs/hub/Forward.h"
#include "venmora/window/AWindow.h"

namespace Engine {
class Picture;
} // namespace Engine

namespace Borvale {

// Halts the game, with that sound, until the button is pressed, which also calls `closeWindow`.
void PauseForReward(AGameSystem& system, const Asset<AudioClip>& sound, Button& button,
                    std::function<void()> closeWindow);

// Plays the state "Hide" and gives it a second of game time.
Routine HideRewardWindow(Ref<Animator> animator);

template <class Content>
class ARewardWindow : public AWindowOf<Header_Simple, Content, Footer_OKButton>, public IWindowHidingAnimatable {
public:
    using Window = AWindowOf<Header_Simple, Content, Footer_OKButton>;

    Routine HideIE() override { return HideRewardWindow(animator); }

    Ref<Animator> animator;

    REFLECT(ARewardWindow, Window, animator)
};

struct GoalPieceGetWindow_Content : AWindowContent {
    Ref<Picture> pieceImage;
    Ref<Text> pieceNameText;

    REFLECT(GoalPieceGetWindow_Content, AWindowContent, pieceImage, pieceNameText)
};

struct NewToolGetWindow_Content : AWindowContent {
    Ref<Picture> toolImage;
    Ref<Text> toolNameText;

    REFLECT(NewToolGetWindow_Content, AWindowContent, toolImage, toolNameText)
};

class GoalPieceGetWindow : public ARewardWindow<GoalPieceGetWindow_Content> {};
class NewToolGetWindow : public ARewardWindow<NewToolGetWindow_Content> {};

} // namespace Borvale
