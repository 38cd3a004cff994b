/*
 * Enabling the director starts the story on set-up, and a routine then waits for its time to reach
 * the duration before it asks for the next scene.
 */
#include "borvale/flow/StoryTellingMain.h"

#include "engine/animation/PlayableDirector.h"
#include "engine/base/Waits.h"

namespace Borvale {

Task<> StoryTellingMain::SetupAsync() {
    playableDirector->SetEnabled(true);
    StartRoutine(LeaveAfterStory());
    co_return;
}

Routine StoryTellingMain::LeaveAfterStory() const {
    co_await WaitUntil([this] { return playableDirector->CurrentTime() >= playableDirector->Duration(); });
    if (onChangeScene) onChangeScene(nextScene);
}

} // namespace Borvale
