#pragma once

#include "venmora/core/AScenePresenter.h"

namespace Borvale {

// The presenter of the first scene: on to the story the first time, and straight to the game ever after.
class EntryMain : public AScenePresenter {
public:
    static constexpr const char* KEY_HASSHOWN_STORYTELLING = "HasShownStoryTelling";

    Task<> SetupAsync() override;
    void OnLoaded() override;

    BuildScene storyTelling;
    BuildScene mainGame;

    REFLECT(EntryMain, AScenePresenter, storyTelling, mainGame)
};

} // namespace Borvale
