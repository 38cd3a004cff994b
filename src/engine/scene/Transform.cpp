/*
 * Stores each object's local pose and caches its world pose. Setters change the local values and
 * MarkStale passes the news down the tree; the next read goes through World to Recompute, which
 * asks the parent first. Setters in world space convert to the parent's space and then use the
 * local ones.
 */
#include "engine/scene/Transform.h"

#include "engine/base/Error.h"
#include "engine/scene/GameObject.h"

namespace Engine {
namespace {

Vector3 DivideOrZero(const Vector3& value, const Vector3& divisor) {
    // Picks 0 on each axis where the divisor is 0: (4, 6, 5) by (2, 0, 1) gives (2, 0, 5).
    return glm::mix(value / divisor, Vector3(), glm::equal(divisor, Vector3()));
}

} // namespace

void Transform::SetLocalPosition(const Vector3& position) {
    if (std::exchange(localPosition, position) != localPosition) MarkStale();
}

void Transform::SetLocalRotation(const Quaternion& rotation) {
    if (std::exchange(localRotation, rotation) != localRotation) MarkStale();
}

void Transform::SetLocalScale(const Vector3& scale) {
    if (std::exchange(localScale, scale) != localScale) MarkStale();
}

void Transform::SetPosition(const Vector3& position) {
    const Transform* parent = Parent();
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(const Quaternion& rotation) {
    const Transform* parent = Parent();
    SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * rotation : rotation);
}

void Transform::LookAt(const Vector3& target) {
    const Vector3 direction = Normalized(target - Position());
    if (direction != Vector3()) SetRotation(LookRotation(direction));
}

Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
    const Transform* parent = Parent();
    // Undoes the outermost parent first, then position, rotation and scale. At position (1, 0, 0)
    // with scale 2 and no rotation, (5, 0, 0) becomes (4, 0, 0) and then (2, 0, 0).
    const Vector3 offset = (parent ? parent->InverseTransformPoint(point) : point) - localPosition;
    return DivideOrZero(glm::inverse(localRotation) * offset, localScale);
}

Transform* Transform::Parent() const {
    const GameObject* parent = gameObject->parent;
    return parent && !parent->isScene ? parent->transform : nullptr;
}

void Transform::SetParent(Transform* parent, Keep keep) {
    // Checked before anything is detached, so a refused parent leaves the tree as it was.
    for (const Transform* ancestor = parent; ancestor; ancestor = ancestor->Parent())
        if (ancestor == this) Fail("\"{}\" cannot become its own descendant", gameObject->name);

    // A copy, because the cached pose is recomputed under the new parent. Root() below is likewise
    // asked before Detach, while the object still hangs in its scene.
    const WorldPose pose = World();
    GameObject& newParent = parent ? *parent->gameObject : gameObject->Root();
    newParent.Adopt(gameObject->Detach());
    if (keep == Keep::WorldPose) {
        SetPosition(pose.matrix[3]);
        SetRotation(pose.rotation);
        // World scale 3 under a parent of scale 2 becomes local scale 1.5.
        SetLocalScale(parent ? DivideOrZero(pose.scale, parent->Scale()) : pose.scale);
    }
    gameObject->RefreshActivity();
}

void Transform::Watch(Component& watcher) {
    if (std::find(watchers.begin(), watchers.end(), &watcher) == watchers.end()) watchers.push_back(&watcher);
}

void Transform::Recompute() const {
    world.matrix = glm::mat4_cast(localRotation);
    // Scaling the columns of the rotation applies the scale before the turn, along the object's
    // own axes.
    for (int axis = 0; axis < 3; ++axis) world.matrix[axis] *= localScale[axis];
    world.matrix[3] = Vector4(localPosition, 1);
    world.rotation = localRotation;
    world.scale = localScale;
    if (const Transform* parent = Parent()) {
        // This refreshes a stale parent too, so an up-to-date transform has no stale ancestor. The
        // early return in MarkStale depends on that.
        const WorldPose& above = parent->World();
        world = {above.matrix * world.matrix, above.rotation * world.rotation, above.scale * world.scale};
    }
    isStale = false;
}

void Transform::MarkStale() {
    // Everything below a stale transform is stale already.
    if (std::exchange(isStale, true)) return;
    for (const auto& child : gameObject->children) child->transform->MarkStale();
    for (Component* watcher : watchers) watcher->OnTransformChanged();
}

} // namespace Engine
