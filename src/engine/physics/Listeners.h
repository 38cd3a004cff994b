#pragma once

// What a component implements to hear of contacts. After each physics step both sides are told, each on the collider's
// own object and never on the body above it, so several triggers under one body can be told apart. Only running
// components hear. Colliders of one object or of one body never meet.
//
// A collider that is disabled, deactivated or destroyed leaves in silence: no exit is reported, and no call that is
// still due reaches or names it. Enabled again, it enters anew whatever it overlaps.

#include "engine/base/Math.h"

#include <span>

namespace Engine {

class Collider;

// For overlaps of which at least one side is a trigger. Neither needs a body.
class ITriggerListener {
public:
    virtual ~ITriggerListener() = default;

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
};

// Called in every step between enter and exit, if it was on its object at the enter. It is an interface of its own so
// that a lasting overlap costs nothing where nobody asks.
class ITriggerStayListener {
public:
    virtual ~ITriggerStayListener() = default;

    virtual void OnTriggerStay(Collider& other) = 0;
};

struct ContactPoint {
    Vector3 point;
    Vector3 normal; // away from the other collider: up, for something that lies on the ground
};

// Good only during the call that it is passed to.
struct Collision {
    Collider& collider;                     // the other one
    std::span<const ContactPoint> contacts; // empty on exit
};

// For two solid colliders of which at least one belongs to a body that is not kinematic.
class ICollisionListener {
public:
    virtual ~ICollisionListener() = default;

    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
};

} // namespace Engine
