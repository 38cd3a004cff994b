#pragma once

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "venmora/core/touch/TouchInfo.h"

namespace Venmora::Core {

// Turns touches into gestures. Positions are screen points with a z of 0. A touch that begins over the UI raises
// nothing, and one whose begin was raised always gets its end or its cancel.
class TouchUtilityModel : public Tracked {
public:
    static constexpr float DoubleTapSecond = 0.3f;
    static constexpr float LongTouchSecond = 0.78f;
    static constexpr float LongTouchPermitDelta = 3; // pixels a frame

    TouchUtilityModel();

    void OnUpdate(float deltaTime);
    void OnEnableTouch(bool enable) { isEnabled = enable; }

    // The first and the second finger.
    TouchInfo info = TouchInfo::Began;
    TouchInfo info2 = TouchInfo::Began;
    Vector3 touchPos;
    Vector3 touchPos2;
    Vector3 deltaPos;
    Vector3 deltaPos2;
    // How far apart two fingers are now and were in the last frame, and the change: positive as they spread, and 0
    // when there is no pinch.
    float betweenMag = 0;
    float prevBetweenMag = 0;
    float PinchDelta = 0;
    bool isEnabled = true;

    Event<bool> onEnableTouch; // raise it to turn gestures off and on
    Event<Vector3> onOneTouchBegin;
    Event<Vector3> onOneTouchMove;
    Event<Vector3> onOneTouchStayed;
    Event<Vector3> onOneTouchEnded;
    Event<Vector3> onDoubleTouch;
    Event<Vector3> onLongTouchBegin;
    Event<Vector3> onOneTouchCanceled;

protected:
    virtual void OnOneTouchMoved(Vector3 position) { onOneTouchMove(position); }
    virtual void OnOneTouchStayed(Vector3 position) { onOneTouchStayed(position); }
    virtual void OnOneTouchEnded(Vector3 position) { onOneTouchEnded(position); }
    virtual void OnOneTouchCanceled(Vector3 position) { onOneTouchCanceled(position); }
    virtual void OnDoubleTap(Vector3 position) { onDoubleTouch(position); }
    virtual void OnLongTouchBegin(Vector3 position) { onLongTouchBegin(position); }

private:
    void CancelLostTouch();
    void ReadFirstTouch();
    void RaiseFirstTouch();
    void CheckDoubleTap();
    void CheckLongTouch(float deltaTime);
    void CheckPinch();

    Vector3 prevTouchPos;
    Vector3 prevTouchPos2;
    bool isTouchOpen = false; // a begin was raised and neither an end nor a cancel yet
    bool isDoubleTapCheck = false;
    float doubleTapCheckSec = 0;
    bool isLongTouchCheck = false;
    float longTouchCheckSec = 0;
};

} // namespace Venmora::Core
