#pragma once

#include "engine/base/Statics.h"
#include "engine/platform/Screen.h"
#include "venmora/common/Namespaces.h"

namespace Venmora::Core {

// The screen's measures, in pixels.
class GameUtils {
public:
    // What the UI is laid out for.
    static constexpr Vector2 BASE_SAFEAREA_SIZE{1080, 1920};

    // As it was when first asked for.
    static Vector2 SCREEN_SIZE() { return Statics::Get<GameUtils>().screenSize; }

private:
    Vector2 screenSize = Screen::Size();
};

} // namespace Venmora::Core
