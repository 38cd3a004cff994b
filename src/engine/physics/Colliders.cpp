/*
 * Turns a collider's size and its transform's scale into the world-space shape used for queries
 * and contacts. Each Shape starts from Placed and adds the extents of its kind, never negative, so
 * mirrored objects keep a valid shape.
 */
#include "engine/physics/Colliders.h"

#include "engine/scene/Transform.h"

namespace Engine {
namespace {

// How deep a body may sink into the ground in one step and still be lifted out.
constexpr float GroundDepth = 1;

} // namespace

WorldShape BoxCollider::Shape() const {
    WorldShape shape = Placed(WorldShape::Kind::Box);
    shape.halfExtents = glm::abs(size * transform->Scale()) / 2.0f;
    return shape;
}

WorldShape SphereCollider::Shape() const {
    const Vector3 scale = glm::abs(transform->Scale());
    WorldShape shape = Placed(WorldShape::Kind::Sphere);
    shape.radius = std::abs(radius) * std::max({scale.x, scale.y, scale.z});
    return shape;
}

WorldShape CapsuleCollider::Shape() const {
    const Vector3 scale = glm::abs(transform->Scale());
    WorldShape shape = Placed(WorldShape::Kind::Capsule);
    shape.radius = std::abs(radius) * std::max(scale.x, scale.z);
    // Half the distance between the cap centres: 2 / 2 - 0.5 = 0.5 by default, and 0, a ball, once
    // the caps use up the height.
    shape.halfExtents.y = std::max(height * scale.y / 2 - shape.radius, 0.0f);
    return shape;
}

WorldShape PlaneCollider::Shape() const {
    const Vector3 scale = transform->Scale();
    WorldShape shape = Placed(WorldShape::Kind::Plane);
    shape.halfExtents = glm::abs(Vector3(size.x * scale.x, GroundDepth, size.y * scale.z)) / 2.0f;
    // Lowers the slab by half its thickness, 0.5, so that its top lies where its centre was.
    shape.center -= shape.rotation * Axis::Up * shape.halfExtents.y;
    return shape;
}

} // namespace Engine
