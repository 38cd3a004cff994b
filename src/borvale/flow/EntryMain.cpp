#include "borvale/flow/EntryMain.h"

#include "engine/base/Waits.h"
#include "engine/platform/Preferences.h"
#include "engine/render/PreparedMaterials.h"
#include "engine/scene/GameObject.h"

namespace Borvale {

Task<> EntryMain::SetupAsync() {
    // The canvas stays up for a second, time enough to compile most of what the game's first frames draw.
    if (auto* prepared = gameObject->GetComponent<PreparedMaterials>()) prepared->SetEnabled(true);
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
