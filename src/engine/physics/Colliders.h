#pragma once

// The kinds of collider. Their sizes are in the object's own space.

#include "engine/physics/Collider.h"

namespace Engine {

class BoxCollider : public Collider {
public:
    const Vector3& Size() const { return size; }
    void SetSize(const Vector3& value) { Change(size, value); }
    WorldShape Shape() const override;

    REFLECT(BoxCollider, Collider, size)

private:
    Vector3 size{1};
};

// Stays round: it grows by its object's largest scale.
class SphereCollider : public Collider {
public:
    float Radius() const { return radius; }
    void SetRadius(float value) { Change(radius, value); }
    WorldShape Shape() const override;

    REFLECT(SphereCollider, Collider, radius)

private:
    float radius = 0.5f;
};

// Stands along its object's y. The height includes both caps.
class CapsuleCollider : public Collider {
public:
    float Radius() const { return radius; }
    void SetRadius(float value) { Change(radius, value); }
    float Height() const { return height; }
    void SetHeight(float value) { Change(height, value); }
    WorldShape Shape() const override;

    REFLECT(CapsuleCollider, Collider, radius, height)

private:
    float radius = 0.5f;
    float height = 2;
};

// Level ground of that size in x and z, with its surface at the centre. Bodies glide on it without a hop at any size.
class PlaneCollider : public Collider {
public:
    WorldShape Shape() const override;

    REFLECT(PlaneCollider, Collider, size)

private:
    Vector2 size{1000};
};

} // namespace Engine
