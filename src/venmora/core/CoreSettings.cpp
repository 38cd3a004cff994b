/*
 * Checks the loaded settings for what start-up needs, then loads the items.
 */
#include "venmora/core/CoreSettings.h"

#include "engine/base/Error.h"
#include "engine/scene/Assets.h"

namespace Venmora::Core {

void CoreSettings::OnLoaded() {
    if (!loadingCanvasPrefab) Fail("there is no loading canvas");
    // Only the save data in use is checked, be it the debug or the production one.
    if (!saveData()) Fail("there is no save data");
    for (const auto& utility : utilityPresenters)
        if (!utility) Fail("a utility presenter is null");
    if (itemFolder.empty()) return;
    for (const std::string& item : Assets::AllAddresses(itemFolder)) items.push_back(Assets::Load<DataAsset>(item));
}

} // namespace Venmora::Core
