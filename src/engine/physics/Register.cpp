/*
 * Adds the physics settings, the rigidbody and the four collider types to a type registry in a
 * single call.
 */
#include "engine/physics/Register.h"

#include "engine/physics/Colliders.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Register.h"

namespace Engine {

void RegisterPhysicsTypes(TypeRegistry& types) {
    types.Add<PhysicsSettings, Rigidbody, BoxCollider, SphereCollider, CapsuleCollider, PlaneCollider>();
}

} // namespace Engine
