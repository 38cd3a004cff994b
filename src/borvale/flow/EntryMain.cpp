#include "borvale/flow/EntryMain.h"

#include "engine/base/Waits.h"
#include "engine/platform/Preferences.h"

namespace Borvale {

Task<> EntryMain::SetupAsync() {
    return WaitUnscaledSeconds(1);
}

void EntryMain::OnLoaded() {
    const bool hasShownStory = Preferences::HasKey(KEY_HASSHOWN_STORYTELLING);
    if (!hasShownStory) {
        Preferences::SetInt(KEY_HASSHOWN_STORYTELLING, 1);
        Preferences::Flush();
    }
    if (onChangeScene) onChangeScene(hasShownStory ? mainGame : storyTelling);
}

} // namespace Borvale
