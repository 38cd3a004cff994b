/*
 * Converts the screen's safe area into anchors for the object's rectangle.
 */
#include "venmora/common/SafeAreaFixer.h"

#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"

namespace Venmora {

void SafeAreaFixer::ReferenceSafeAreaRect() {
    safeAreaRect = Screen::SafeArea();
}

void SafeAreaFixer::FixToSafeArea() const {
    const Vector2 screenSize = Screen::Size();
    if (screenSize.x <= 0 || screenSize.y <= 0) return;
    // Anchors are fractions of the screen: on a height of 800, an area from 40 to 760 gives 0.05
    // and 0.95.
    RectTransform::Of(*gameObject).SetAnchors({safeAreaRect.min / screenSize, safeAreaRect.max / screenSize});
}

void SafeAreaFixer::Awake() {
#ifdef __ENVIRONMENT_IPHONE_OS_VERSION_MIN_REQUIRED__
    ReferenceSafeAreaRect();
    FixToSafeArea();
#endif
}

} // namespace Venmora
