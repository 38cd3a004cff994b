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

struct GoalPieceGetWindow_Content : AWindowContent {
    Ref<Picture> pieceImage;
    Ref<Text> pieceNameText;

    REFLECT(GoalPieceGetWindow_Content, AWindowContent, pieceImage, pieceNameText)
};

class GoalPieceGetWindow : public AWindowOf<Header_Simple, GoalPieceGetWindow_Content, Footer_OKButton>,
                           public IWindowHidingAnimatable {
public:
    Routine HideIE() override { return HideRewardWindow(animator); }

    Ref<Animator> animator;

    REFLECT(GoalPieceGetWindow, AWindowOf, animator)
};

struct NewToolGetWindow_Content : AWindowContent {
    Ref<Picture> toolImage;
    Ref<Text> toolNameText;

    REFLECT(NewToolGetWindow_Content, AWindowContent, toolImage, toolNameText)
};

class NewToolGetWindow : public AWindowOf<Header_Simple, NewToolGetWindow_Content, Footer_OKButton>,
                         public IWindowHidingAnimatable {
public:
    Routine HideIE() override { return HideRewardWindow(animator); }

    Ref<Animator> animator;

    REFLECT(NewToolGetWindow, AWindowOf, animator)
};

} // namespace Borvale
