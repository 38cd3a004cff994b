#pragma once

#include "engine/physics/ColliderIndex.h"

#include <set>

namespace Engine {

class PhysicsSettings;

// Keeps what each trigger overlaps. Only a collider that has changed is tested again.
class Overlaps {
public:
    explicit Overlaps(ColliderIndex& colliders) : colliders(colliders) {}

    void Update(const PhysicsSettings& settings);
    // Tells the listeners of the last Update: exits, then stays, then enters.
    void Report();
    // Ends a collider's overlaps without a word.
    void Forget(ColliderId id);

private:
    using Pair = std::pair<ColliderId, ColliderId>;

    void Retest(const IndexedCollider& own, LayerMask layers);
    void Link(const IndexedCollider& own, ColliderId other);
    void Unlink(ColliderId own, ColliderId other);

    ColliderIndex& colliders;
    std::unordered_map<ColliderId, std::vector<ColliderId>> partners; // each list in order
    std::set<Pair> watched;                                           // the first one's object listens for stays
    std::vector<Pair> exits;
    std::vector<Pair> stays;
    std::vector<Pair> enters;
    // Kept for their capacity.
    std::vector<const IndexedCollider*> changed;
    std::vector<const IndexedCollider*> nearby;
};

} // namespace Engine
