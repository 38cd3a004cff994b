/*
 * Keeps a snapshot of each running collider and files it as a leaf in one of two Bullet trees, for
 * solids or for triggers. Add and MarkStale only queue ids; Sync refreshes the queued snapshots,
 * moves their leaves and queues those that really differ for TakeChanged. Queries therefore see
 * shapes as of the last Sync, while a removal counts at once. Leaves, lists and `ofBodies` point
 * straight at the map's entries, which keep their address until Remove. Ids rise with each Add, so
 * sorting by them gives a repeatable order.
 */
#include "engine/physics/ColliderIndex.h"

#include "engine/physics/BulletMath.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

namespace Engine {
namespace {

// A collider that has moved gets this much room in its tree, so that most of its next moves leave the tree alone.
constexpr float MovingRoom = 0.5f;
// Colliders that come row by row make a lopsided tree. It is rebuilt when most of it, and at least this many, are new.
constexpr int LeastForRebuild = 256;
constexpr int LeavesJoinedBottomUp = 4;

btDbvtVolume VolumeOf(const Bounds& bounds) {
    return btDbvtVolume::FromMM(ToBullet(bounds.min), ToBullet(bounds.max));
}

template <class Reaches, class Visit>
void Descend(const btDbvtNode* node, const Reaches& reaches, const Visit& visit) {
    // Nodes enclose all that is below them, so one miss rules out the whole branch. Bullet stores
    // a leaf's data in the same memory as the children, hence the leaf test before either is read.
    if (!node || !reaches(node->volume)) return;
    if (node->isleaf()) return visit(*static_cast<const IndexedCollider*>(node->data));
    for (const btDbvtNode* child : node->childs) Descend(child, reaches, visit);
}

} // namespace

ColliderIndex::ColliderIndex() : solids(std::make_unique<btDbvt>()), triggers(std::make_unique<btDbvt>()) {}

ColliderIndex::~ColliderIndex() = default;

ColliderId ColliderIndex::Add(Collider& collider) {
    // Counting starts at 1, which leaves 0 for None.
    const ColliderId id{++lastId};
    entries.emplace(id, IndexedCollider{id, &collider});
    MarkStale(id);
    return id;
}

void ColliderIndex::Remove(ColliderId id) {
    IndexedCollider& entry = entries.at(id);
    // Reported before it leaves the tree, since ReportSolid passes over entries without a leaf.
    // The id may remain in `stale` or `changed`; ids are not reused, so Sync and TakeChanged find
    // nothing under it and skip it.
    ReportSolid(entry);
    Unplace(entry);
    ofBodies.erase(id);
    entries.erase(id);
}

void ColliderIndex::MarkStale(ColliderId id) {
    if (!std::exchange(entries.at(id).isStale, true)) stale.push_back(id);
}

void ColliderIndex::NoticeLayerChanges() {
    for (const auto& [id, entry] : ofBodies)
        if (entry->layer != entry->collider->gameObject->layer) MarkStale(id);
}

void ColliderIndex::Sync() {
    for (const ColliderId id : stale)
        if (const auto entry = entries.find(id); entry != entries.end()) Refresh(entry->second);
    stale.clear();

    // With 1000 leaves it takes 500 insertions to rebuild, with 100 it takes 256. Rebuilding keeps
    // the leaf nodes themselves, so the entries' `leaf` pointers hold.
    if (placedSinceRebuild < std::max(LeastForRebuild, (solids->m_leaves + triggers->m_leaves) / 2)) return;
    placedSinceRebuild = 0;
    solids->optimizeTopDown(LeavesJoinedBottomUp);
    triggers->optimizeTopDown(LeavesJoinedBottomUp);
}

void ColliderIndex::TakeChanged(std::vector<const IndexedCollider*>& list) {
    list.clear();
    std::ranges::sort(changed);
    for (const ColliderId id : changed) {
        const auto entry = entries.find(id);
        if (entry == entries.end()) continue;
        entry->second.isChanged = false;
        list.push_back(&entry->second);
    }
    changed.clear();
}

const IndexedCollider* ColliderIndex::Find(ColliderId id) const {
    const auto entry = entries.find(id);
    return entry == entries.end() ? nullptr : &entry->second;
}

void ColliderIndex::Collect(const Bounds& region, Kinds kinds, LayerMask layers,
                            std::vector<const IndexedCollider*>& list) const {
    list.clear();
    const btDbvtVolume sought = VolumeOf(region);
    const auto reaches = [&](const btDbvtVolume& volume) { return Intersect(volume, sought); };
    const auto add = [&](const IndexedCollider& entry) {
        // A leaf may be larger than its collider by the moving room, so the exact bounds are
        // tested again. The layer is read from the object itself, not from the snapshot.
        if (entry.bounds.Intersects(region) && entry.IsOn(layers)) list.push_back(&entry);
    };
    if (kinds & Solids) Descend(solids->m_root, reaches, add);
    if (kinds & Triggers) Descend(triggers->m_root, reaches, add);
    std::ranges::sort(list, {}, &IndexedCollider::id);
}

void ColliderIndex::VisitAlong(const Ray& ray, float length,
                               const std::function<void(const IndexedCollider&)>& visit) const {
    const auto reaches = [&](const btDbvtVolume& volume) {
        const auto distance = DistanceInto({FromBullet(volume.Mins()), FromBullet(volume.Maxs())}, ray);
        return distance && *distance <= length;
    };
    Descend(solids->m_root, reaches, visit);
    Descend(triggers->m_root, reaches, visit);
}

void ColliderIndex::Refresh(IndexedCollider& entry) {
    entry.isStale = false;
    const Collider& collider = *entry.collider;
    const WorldShape shape = collider.Shape();
    const Bounds bounds = shape.GetBounds();
    Rigidbody* body = collider.AttachedBody();
    const Layer layer = collider.gameObject->layer;
    // Something moved and put back before Sync ends here, unreported. A new entry has no leaf yet
    // and always goes on.
    if (entry.leaf && shape == entry.shape && body == entry.body && layer == entry.layer &&
        collider.IsTrigger() == entry.isTrigger)
        return;

    // Told once with the old bounds and again below with the new, so that listeners learn of both
    // the place left and the place taken. This call must precede the writes to the entry.
    ReportSolid(entry);
    // Bounds that are no numbers would hide every neighbour in the tree.
    const bool isFinite = std::isfinite(SqrLength(bounds.Size()));
    // Unplace has to run while the entry still holds its old `isTrigger`, by which TreeOf picks
    // the tree to remove it from.
    if (!isFinite || collider.IsTrigger() != entry.isTrigger) Unplace(entry);
    if (!isFinite || !body) ofBodies.erase(entry.id);
    // The entry stays known but has no leaf, so queries miss it until a later refresh finds a
    // finite shape and inserts it.
    if (!isFinite) return Log::Error("The collider of \"{}\" has no finite shape", collider.gameObject->name);

    if (body) ofBodies.try_emplace(entry.id, &entry);
    entry.body = body;
    entry.shape = shape;
    entry.bounds = bounds;
    entry.layer = layer;
    entry.isTrigger = collider.IsTrigger();
    Place(entry);
    ReportSolid(entry);
    if (!std::exchange(entry.isChanged, true)) changed.push_back(entry.id);
}

void ColliderIndex::Place(IndexedCollider& entry) {
    btDbvtVolume volume = VolumeOf(entry.bounds);
    if (entry.leaf) {
        // Bullet leaves the tree alone while the new bounds fit in the leaf's volume, and
        // otherwise widens them by the room. A box moved from 0..1 to 0.6..1.6 gets 0.1..2.1 and
        // can then go on to 1.1..2.1 for free.
        TreeOf(entry).update(entry.leaf, volume, MovingRoom);
        return;
    }
    entry.leaf = TreeOf(entry).insert(volume, &entry);
    ++placedSinceRebuild;
}

void ColliderIndex::Unplace(IndexedCollider& entry) {
    // Clearing the pointer makes the next Place insert a new leaf instead of updating a removed
    // one.
    if (entry.leaf) TreeOf(entry).remove(std::exchange(entry.leaf, nullptr));
}

void ColliderIndex::ReportSolid(const IndexedCollider& entry) const {
    if (entry.leaf && !entry.isTrigger) Guarded([&] { onSolidChanged(*entry.collider, entry.bounds); });
}

} // namespace Engine
