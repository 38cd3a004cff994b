/*
 * Each update polls the touches in a fixed order: a lost touch is cancelled, the first finger is
 * read and reported, then the long touch and the pinch are judged. The positions are saved as the
 * previous ones at the very end, since movement and pinch are measured against them.
 */
#include "venmora/core/touch/TouchUtilityModel.h"

#include "venmora/core/touch/MultiPlatformTouchUtils.h"

namespace Venmora::Core {
namespace {

using namespace MultiPlatformTouchUtils;

bool IsOver(TouchInfo info) {
    return info == TouchInfo::Ended || info == TouchInfo::Canceled;
}

// Whether the finger was there in the last frame as well.
bool IsContinuing(TouchInfo info) {
    return info != TouchInfo::None && info != TouchInfo::Began;
}

// Zero outside Moved, so a touch that has just begun is not measured from where the last one
// ended.
Vector3 Movement(TouchInfo info, const Vector3& from, const Vector3& to) {
    return info == TouchInfo::Moved ? to - from : Vector3();
}

} // namespace

TouchUtilityModel::TouchUtilityModel() {
    onEnableTouch.Subscribe(this, &TouchUtilityModel::OnEnableTouch);
}

void TouchUtilityModel::OnUpdate(float deltaTime) {
    if (!isEnabled) return;
    PinchDelta = 0;
    // Runs before the return for no touches, because the time between two taps passes with no
    // finger down.
    if (isDoubleTapCheck) {
        doubleTapCheckSec += deltaTime;
        isDoubleTapCheck = doubleTapCheckSec < DoubleTapSecond;
    }
    CancelLostTouch();
    if (touchCount() == 0) return;

    ReadFirstTouch();
    RaiseFirstTouch();
    deltaPos = Movement(info, prevTouchPos, touchPos);
    CheckLongTouch(deltaTime);
    if (touchCount() == 2) CheckPinch();
    prevTouchPos = touchPos;
    prevTouchPos2 = touchPos2;
}

// The finger may have lifted while gestures were off.
void TouchUtilityModel::CancelLostTouch() {
    // A Began here belongs to a new touch, so the old one is cancelled before the new one is
    // raised.
    if (!isTouchOpen || IsContinuing(GetTouch(0))) return;
    isTouchOpen = false;
    OnOneTouchCanceled(touchPos);
}

void TouchUtilityModel::ReadFirstTouch() {
    // A second finger on the UI silences the first, but must not swallow its end.
    info = isTouchOpen && IsOver(GetTouch(0)) ? GetTouch(0) : GetTouchWithGUI(0);
    touchPos = GetTouchPosition(0);
    if (info == TouchInfo::Began) isTouchOpen = true;
    // None changes nothing here, so a silenced finger stays open until its end arrives.
    if (IsOver(info)) isTouchOpen = false;
}

void TouchUtilityModel::RaiseFirstTouch() {
    switch (info) {
    case TouchInfo::None: return;
    case TouchInfo::Began: onOneTouchBegin(touchPos); return CheckDoubleTap();
    case TouchInfo::Moved: return OnOneTouchMoved(touchPos);
    case TouchInfo::Stationary: return OnOneTouchStayed(touchPos);
    case TouchInfo::Ended: return OnOneTouchEnded(touchPos);
    case TouchInfo::Canceled: return OnOneTouchCanceled(touchPos);
    }
}

// The second tap closes the window, so a third quick tap opens a new one and raises no double tap.
void TouchUtilityModel::CheckDoubleTap() {
    const bool isSecondTap = isDoubleTapCheck;
    isDoubleTapCheck = !isSecondTap;
    doubleTapCheckSec = 0;
    if (isSecondTap) OnDoubleTap(touchPos);
}

void TouchUtilityModel::CheckLongTouch(float deltaTime) {
    if (info == TouchInfo::Began) {
        isLongTouchCheck = true;
        longTouchCheckSec = 0;
        return;
    }
    // This is one frame's step and not the distance from the start: 2 pixels a frame keep the
    // clock running, 4 end the check, and exactly 3 only pause it.
    const float moved = glm::length(deltaPos);
    if (IsOver(info) || moved > LongTouchPermitDelta) isLongTouchCheck = false;
    if (!isLongTouchCheck) return;

    if (info != TouchInfo::None && moved < LongTouchPermitDelta) longTouchCheckSec += deltaTime;
    if (longTouchCheckSec <= LongTouchSecond) return;
    isLongTouchCheck = false;
    OnLongTouchBegin(touchPos);
}

void TouchUtilityModel::CheckPinch() {
    info2 = GetTouchWithGUI(1);
    touchPos2 = GetTouchPosition(1);
    deltaPos2 = Movement(info2, prevTouchPos2, touchPos2);
    // A finger that has just begun has no previous position to measure from. Once both continue,
    // 180 apart and then 200 gives 20.
    if (!IsContinuing(info) || !IsContinuing(info2)) return;
    betweenMag = glm::distance(touchPos, touchPos2);
    prevBetweenMag = glm::distance(prevTouchPos, prevTouchPos2);
    PinchDelta = betweenMag - prevBetweenMag;
}

} // namespace Venmora::Core
