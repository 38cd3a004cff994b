#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Engine {

// Where an object is. Every object has exactly one. Whatever is not called local is in world space.
class Transform final : public Component {
public:
    const Vector3& LocalPosition() const { return localPosition; }
    const Quaternion& LocalRotation() const { return localRotation; }
    const Vector3& LocalScale() const { return localScale; }
    void SetLocalPosition(const Vector3& position);
    void SetLocalRotation(const Quaternion& rotation);
    void SetLocalScale(const Vector3& scale);

    Vector3 Position() const { return LocalToWorld()[3]; }
    Quaternion Rotation() const { return World().rotation; }
    // The product of the scales down to here; exact as long as no parent is both turned and stretched.
    Vector3 Scale() const { return World().scale; }
    void SetPosition(const Vector3& position);
    void SetRotation(const Quaternion& rotation);
    // Does nothing for a target at its own position.
    void LookAt(const Vector3& target);

    Vector3 Right() const { return Rotation() * Axis::Right; }
    Vector3 Up() const { return Rotation() * Axis::Up; }
    Vector3 Forward() const { return Rotation() * Axis::Forward; }

    const Matrix4& LocalToWorld() const { return World().matrix; }
    Vector3 TransformPoint(const Vector3& local) const { return LocalToWorld() * Vector4(local, 1); }
    // An axis that is scaled to nothing gives 0.
    Vector3 InverseTransformPoint(const Vector3& point) const;

    // Null at the top of a scene or template.
    Transform* Parent() const;
    enum class Keep { WorldPose, LocalPose };
    // Makes it the last child of that parent; null puts it at the top of its scene.
    void SetParent(Transform* parent, Keep keep = Keep::WorldPose);

    // Calls OnTransformChanged on a component of this object whenever the world pose goes out of date. The next call
    // comes only after someone has read the pose again.
    void Watch(Component& watcher);

    REFLECT(Transform, Component, localPosition, localRotation, localScale)

private:
    friend class GameObject;

    struct WorldPose {
        Matrix4 matrix;
        Quaternion rotation;
        Vector3 scale;
    };

    const WorldPose& World() const {
        if (isStale) Recompute();
        return world;
    }
    void Recompute() const;
    void MarkStale();
    void OnFieldsChanged() override { MarkStale(); }

    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale{1};
    mutable WorldPose world;
    mutable bool isStale = true;
    std::vector<Component*> watchers;
};

} // namespace Engine
