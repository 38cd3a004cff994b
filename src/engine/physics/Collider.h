#pragma once

#include "engine/physics/WorldShape.h"
#include "engine/scene/Component.h"

namespace Engine {

class Rigidbody;

// Names a collider for as long as it runs. Each enabling gives it a new, higher one.
enum class ColliderId : uint64_t { None };

// A shape that follows its transform. A solid one stops bodies; a trigger lets them through and reports what it
// overlaps (Listeners.h). It belongs to the nearest running Rigidbody on or above its object, and is static without
// one.
//
// Queries and solid contacts follow a change of its object's layer at once. So do the overlaps of a body's colliders;
// those of a static one, which is never looked at unasked, follow when it next moves or gets NotifyFieldsChanged.
class Collider : public Component {
public:
    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool value) { Change(isTrigger, value); }
    const Vector3& Center() const { return center; }
    void SetCenter(const Vector3& value) { Change(center, value); }

    // Both hold whether it is running or not.
    virtual WorldShape Shape() const = 0;
    Bounds GetBounds() const { return Shape().GetBounds(); }

    // Null for a static collider.
    Rigidbody* AttachedBody() const;
    // None while it is not running.
    ColliderId Id() const { return id; }

    float friction = 0.6f; // a contact has the geometric mean of the two, so 0 slides on everything
    float bounce = 0;      // a contact has the greater of the two

    REFLECT(Collider, Component, isTrigger, center, friction, bounce)

protected:
    template <class T>
    void Change(T& field, const T& value) {
        field = value;
        OnFieldsChanged();
    }
    // A shape of no size at the collider's centre, turned as its object is.
    WorldShape Placed(WorldShape::Kind kind) const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFieldsChanged() override;
    void OnTransformChanged() override { OnFieldsChanged(); }

    bool isTrigger = false;
    Vector3 center;
    ColliderId id = ColliderId::None;
};

} // namespace Engine
