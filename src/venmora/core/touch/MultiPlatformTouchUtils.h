#pragma once

// The fingers by index, with the left mouse button standing in for the first where there is no touch screen.

#include "engine/base/Math.h"
#include "venmora/core/touch/TouchInfo.h"

namespace Venmora::Core::MultiPlatformTouchUtils {

int touchCount();

// None and zero for an index without a touch. A held mouse button always counts as Moved.
TouchInfo GetTouch(int index);
Vector3 GetTouchPosition(int index);

// The same, but None while the touch that began last, whichever finger's it was, began over the UI.
TouchInfo GetTouchWithGUI(int index);
// Makes that decision for a finger; -1 is the mouse.
void checkObjCovering(int fingerId = -1);

} // namespace Venmora::Core::MultiPlatformTouchUtils
