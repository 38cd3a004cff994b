#pragma once

#include "engine/base/Event.h"
#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"

#include <map>
#include <unordered_map>

struct btDbvt;
struct btDbvtNode;

namespace Engine {

// A running collider as it was at the last Sync.
struct IndexedCollider {
    ColliderId id;
    Collider* collider;
    Rigidbody* body = nullptr;
    WorldShape shape;
    Bounds bounds;
    Layer layer;
    bool isTrigger = false;
    bool isStale = false;
    bool isChanged = false;
    btDbvtNode* leaf = nullptr;

    bool IsOn(LayerMask layers) const { return layers.Contains(collider->gameObject->layer); }
    bool IsPartOf(const IndexedCollider& other) const {
        return collider->gameObject == other.collider->gameObject || (body && body == other.body);
    }
};

// Knows where the running colliders are, in two bounding-volume trees. It works only on those that have changed.
class ColliderIndex {
public:
    enum Kinds { Solids = 1, Triggers = 2, Both = Solids | Triggers };

    ColliderIndex();
    ~ColliderIndex();

    ColliderId Add(Collider& collider);
    void Remove(ColliderId id);
    void MarkStale(ColliderId id);
    // A layer is a plain field, so it has to be watched; that is done for the colliders of bodies alone.
    void NoticeLayerChanges();
    void Sync();
    // Replaces the list with those that have come or changed since the last call, in order.
    void TakeChanged(std::vector<const IndexedCollider*>& list);

    // Null once it has stopped running.
    const IndexedCollider* Find(ColliderId id) const;
    const std::map<ColliderId, const IndexedCollider*>& OfBodies() const { return ofBodies; }
    // Replaces the list with those whose bounds meet the region, in order.
    void Collect(const Bounds& region, Kinds kinds, LayerMask layers, std::vector<const IndexedCollider*>& list) const;
    // Visits, in no order, at least those that a ray of unit direction hits.
    void VisitAlong(const Ray& ray, float length, const std::function<void(const IndexedCollider&)>& visit) const;

    // Calls tell(listener, other collider) for the listeners on the first one's object, as long as both still run.
    template <class Listener, class Tell>
    void Notify(ColliderId own, ColliderId other, Tell tell) const {
        if (!Find(own)) return;
        Find(own)->collider->gameObject->ForEachComponent<Component>([&](Component& component) {
            auto* listener = component.IsRunning() ? dynamic_cast<Listener*>(&component) : nullptr;
            if (listener && Find(own) && Find(other)) Guarded([&] { tell(*listener, *Find(other)->collider); });
        });
    }

    Event<const Collider&, const Bounds&> onSolidChanged;

private:
    void Refresh(IndexedCollider& entry);
    void Place(IndexedCollider& entry);
    void Unplace(IndexedCollider& entry);
    btDbvt& TreeOf(const IndexedCollider& entry) const { return entry.isTrigger ? *triggers : *solids; }
    void ReportSolid(const IndexedCollider& entry) const;

    std::unordered_map<ColliderId, IndexedCollider> entries;
    std::map<ColliderId, const IndexedCollider*> ofBodies;
    std::vector<ColliderId> stale;
    std::vector<ColliderId> changed;
    std::unique_ptr<btDbvt> solids;
    std::unique_ptr<btDbvt> triggers;
    uint64_t lastId = 0;
    int placedSinceRebuild = 0;
};

} // namespace Engine
