#pragma once

#include "engine/base/Roster.h"
#include "engine/physics/Body.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/Overlaps.h"
#include "engine/physics/PhysicsSettings.h"

namespace Engine {

// Everything behind the Physics service: the colliders, the bodies, and the order of a step.
class PhysicsWorld {
public:
    void AddBody(Rigidbody& rigidbody);
    void RemoveBody(Rigidbody& rigidbody);
    // The running body on that very object; null when there is none.
    Body* FindBody(const Transform& transform);
    void RemoveCollider(ColliderId id);

    // Loaded on first use. A broken file is logged once, and the defaults hold.
    const PhysicsSettings& Settings();

    void Step();
    void Interpolate();

    ColliderIndex colliders;

private:
    void MoveBodies();
    // Has the colliders on and below the object look for their body again.
    void Reattach(GameObject& object);

    std::unordered_map<const Transform*, Body> bodies;
    Roster<Body> roster;
    std::vector<Body*> moving; // during a step
    Contacts contacts{colliders};
    Overlaps overlaps{colliders};
    Asset<PhysicsSettings> settings;
};

} // namespace Engine
