/*
 * Ties a collider's entry in the physics world to its running life: enabling adds it, disabling
 * removes it, and a change of field or transform in between only marks it stale, so many changes
 * cost one refresh.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Transform.h"

namespace Engine {

Rigidbody* Collider::AttachedBody() const {
    for (const Transform* above = transform; above; above = above->Parent())
        if (Body* body = Physics::Current().world->FindBody(*above)) return &body->rigidbody;
    return nullptr;
}

WorldShape Collider::Placed(WorldShape::Kind kind) const {
    return {
        .kind = kind, .center = transform->TransformPoint(center), .rotation = glm::normalize(transform->Rotation())};
}

void Collider::OnEnable() {
    transform->Watch(*this);
    id = Physics::Current().world->colliders.Add(*this);
}

void Collider::OnDisable() {
    // The id is already None when the removal runs, so a change made meanwhile marks nothing.
    Physics::Current().world->RemoveCollider(std::exchange(id, ColliderId::None));
}

void Collider::OnFieldsChanged() {
    if (id != ColliderId::None) Physics::Current().world->colliders.MarkStale(id);
}

} // namespace Engine
