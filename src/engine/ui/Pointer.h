#pragma once

#include "engine/base/Math.h"

namespace Engine {

// A finger, or the mouse, in screen points.
struct Pointer {
    int fingerId = 0;
    Vector2 position;
    Vector2 pressPosition;
};

// A component that hears of presses on its object, or on one below that has no handler of its own.
class IPressHandler {
public:
    virtual ~IPressHandler() = default;
    virtual void OnPointerDown(const Pointer&) {}
    // Follows every press: when the finger lifts, is cancelled, or starts to drag something else.
    virtual void OnPointerUp(const Pointer&) {}
    // After OnPointerUp, when the finger lifted over the handler.
    virtual void OnPointerClick(const Pointer&) {}
};

// A component that follows a finger which went down on or below its object and has since moved some way.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(const Pointer&) {}
    virtual void OnDrag(const Pointer&) = 0;
    virtual void OnEndDrag(const Pointer&) {}
};

} // namespace Engine
