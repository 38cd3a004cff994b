/*
 * Looks touches up by index through TouchAt, which picks the mouse or the touch list, so state and
 * position come from the same finger. GetTouchWithGUI puts a filter over GetTouch: when it reads a
 * Began, it has checkObjCovering ask the event system, and the answer then holds for every index
 * until the next check.
 */
#include "venmora/core/touch/MultiPlatformTouchUtils.h"

#include "engine/base/Log.h"
#include "engine/base/Statics.h"
#include "engine/platform/Input.h"
#include "engine/ui/EventSystem.h"

namespace Venmora::Core::MultiPlatformTouchUtils {
namespace {

// One flag serves all fingers and keeps its value between frames.
struct Cover {
    bool isObjCovering = false;
};

const Touch* TouchAt(int index) {
    if (index < 0 || index >= touchCount()) return nullptr;
    return Input::IsMouseMode() ? Input::Mouse() : &Input::Touches()[index];
}

} // namespace

int touchCount() {
    if (Input::IsMouseMode()) return Input::Mouse() ? 1 : 0;
    return static_cast<int>(Input::Touches().size());
}

TouchInfo GetTouch(int index) {
    const Touch* touch = TouchAt(index);
    if (!touch) return TouchInfo::None;
    switch (touch->phase) {
    case TouchPhase::Began: return TouchInfo::Began;
    case TouchPhase::Moved: return TouchInfo::Moved;
    case TouchPhase::Stationary: return Input::IsMouseMode() ? TouchInfo::Moved : TouchInfo::Stationary;
    case TouchPhase::Ended: return TouchInfo::Ended;
    case TouchPhase::Canceled: return TouchInfo::Canceled;
    }
    return TouchInfo::None;
}

Vector3 GetTouchPosition(int index) {
    const Touch* touch = TouchAt(index);
    return touch ? Vector3(touch->position, 0) : Vector3();
}

TouchInfo GetTouchWithGUI(int index) {
    const TouchInfo info = GetTouch(index);
    // TouchAt cannot be null here, since GetTouch gives Began only for an index that has a touch.
    if (info == TouchInfo::Began) checkObjCovering(TouchAt(index)->fingerId);
    return Statics::Get<Cover>().isObjCovering ? TouchInfo::None : info;
}

void checkObjCovering(int fingerId) {
    bool& isObjCovering = Statics::Get<Cover>().isObjCovering;
    try {
        isObjCovering = EventSystem::IsPointerOverUI(fingerId);
    } catch (const std::exception& error) {
        Log::Error("The pointer-over-UI test failed: {}", error.what());
        Log::Error("カバーオブジェクトを検知しない扱いでエラーハンドルします。");
        // A failed test lets the touch through instead of muting it.
        isObjCovering = false;
    }
}

} // namespace Venmora::Core::MultiPlatformTouchUtils
