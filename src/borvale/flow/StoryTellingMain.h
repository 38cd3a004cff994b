#pragma once

#include "venmora/core/AScenePresenter.h"

namespace Engine {
class PlayableDirector;
} // namespace Engine

namespace Borvale {

// The presenter of the story scene, which lasts as long as its timeline.
class StoryTellingMain : public AScenePresenter {
public:
    Task<> SetupAsync() override;

    Ref<PlayableDirector> playableDirector; // disabled until the set-up
    BuildScene nextScene;

    REFLECT(StoryTellingMain, AScenePresenter, playableDirector, nextScene)

private:
    Routine LeaveAfterStory() const;
};

} // namespace Borvale
