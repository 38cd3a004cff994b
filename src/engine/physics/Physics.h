#pragma once

#include "engine/base/Event.h"
#include "engine/base/Geometry.h"
#include "engine/base/Service.h"
#include "engine/scene/Layer.h"

#include <optional>
#include <span>

namespace Engine {

class Collider;

struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point;
    float distance = 0;
};

// Steps the bodies, reports contacts and answers queries. PhysicsSettings.json says which layers touch.
//
// Queries see every move made so far and find triggers too. Rays give their hits nearest first; ties, all other results
// and callbacks come in the order in which the colliders were enabled.
class Physics : public Service<Physics> {
public:
    Physics();
    ~Physics();

    static Vector3 Gravity();

    // A ray ignores a collider that it starts inside. Its direction may have any length; one of none hits nothing.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float length, LayerMask layers = {});
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float length, LayerMask layers = {});
    // Fills the buffer with the nearest hits that fit and returns the filled part. Allocates nothing.
    static std::span<RaycastHit> RaycastAll(const Ray& ray, std::span<RaycastHit> buffer, float length,
                                            LayerMask layers = {});

    // The colliders that overlap an axis-aligned box.
    static std::vector<Collider*> OverlapBox(const Vector3& center, const Vector3& halfExtents, LayerMask layers = {});
    // The running colliders that are no triggers and whose bounds meet the region.
    static std::vector<Collider*> SolidsIn(const Bounds& region, LayerMask layers = {});

    // Raised with the bounds that a solid collider has left, and with those it has taken. Moves and newcomers are
    // noticed at the next Sync. A handler only takes note: it must not query or change any collider.
    static Event<const Collider&, const Bounds&>& OnSolidChanged();
    // Takes in the changes made so far. Every step and query begins with it.
    static void Sync();

    // One fixed step, with its callbacks.
    void Step();
    // Puts the moving bodies where they are at this frame's time.
    void Interpolate();

private:
    friend class Collider;
    friend class Rigidbody;

    std::unique_ptr<class PhysicsWorld> world;
};

} // namespace Engine
