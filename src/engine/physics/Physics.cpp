/*
 * Answers rays and overlap queries from the collider index, and passes steps on to the world.
 * Queries first sync the index, then let it narrow down the candidates; rays and OverlapBox go on
 * to test the exact shapes. The static calls reach the world through the current service, so one
 * must exist.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace Engine {
namespace {

// The id breaks ties, which makes the order of equally distant hits the same every time.
bool IsNearer(const RaycastHit& first, const RaycastHit& second) {
    return std::pair(first.distance, first.collider->Id()) < std::pair(second.distance, second.collider->Id());
}

template <class Take>
void Cast(ColliderIndex& colliders, const Ray& given, float length, LayerMask layers, const Take& take) {
    // With a direction of length 1, distances come out in world units and can be compared with the
    // length.
    const Ray ray{given.origin, Normalized(given.direction)};
    if (ray.direction == Vector3()) return;
    colliders.Sync();
    const auto test = [&](const IndexedCollider& entry) {
        const auto distance = entry.IsOn(layers) ? entry.shape.DistanceAlong(ray) : std::nullopt;
        if (distance && *distance <= length) take(RaycastHit{entry.collider, ray.PointAt(*distance), *distance});
    };
    colliders.VisitAlong(ray, length, std::cref(test));
}

std::vector<const IndexedCollider*> Near(ColliderIndex& colliders, const Bounds& region, ColliderIndex::Kinds kinds,
                                         LayerMask layers) {
    colliders.Sync();
    std::vector<const IndexedCollider*> entries;
    colliders.Collect(region, kinds, layers, entries);
    return entries;
}

} // namespace

Physics::Physics() : world(std::make_unique<PhysicsWorld>()) {}

Physics::~Physics() = default;

Vector3 Physics::Gravity() {
    return Current().world->Settings().gravity;
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float length, LayerMask layers) {
    // A buffer of one slot keeps just the nearest hit, with no need to collect and sort the rest.
    RaycastHit nearest;
    if (RaycastAll(ray, std::span(&nearest, 1), length, layers).empty()) return {};
    return nearest;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float length, LayerMask layers) {
    std::vector<RaycastHit> hits;
    Cast(Current().world->colliders, ray, length, layers, [&](const RaycastHit& hit) { hits.push_back(hit); });
    std::ranges::sort(hits, IsNearer);
    return hits;
}

std::span<RaycastHit> Physics::RaycastAll(const Ray& ray, std::span<RaycastHit> buffer, float length,
                                          LayerMask layers) {
    std::span<RaycastHit> hits = buffer.first(0);
    Cast(Current().world->colliders, ray, length, layers, [&](const RaycastHit& hit) {
        // Keeps the filled part sorted as hits arrive in any order. With room for two, distances
        // 5, 3 and 4 give [5], [3, 5] and [3, 4]. A hit that belongs past the end is dropped,
        // which also covers an empty buffer.
        const auto place = std::ranges::upper_bound(hits, hit, IsNearer) - hits.begin();
        if (place == std::ssize(buffer)) return;
        hits = buffer.first(std::min(hits.size() + 1, buffer.size()));
        // Makes room at the hit's place. Once the buffer is full, this pushes out the farthest
        // hit.
        std::shift_right(hits.begin() + place, hits.end(), 1);
        hits[place] = hit;
    });
    return hits;
}

std::vector<Collider*> Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents, LayerMask layers) {
    const WorldShape box{.center = center, .halfExtents = glm::abs(halfExtents)};
    std::vector<Collider*> overlapping;
    // Bounds can meet where the shapes do not, as near the corner of a sphere's bounds, so each
    // candidate is tested exactly.
    for (const auto* entry : Near(Current().world->colliders, box.GetBounds(), ColliderIndex::Both, layers))
        if (entry->shape.Overlaps(box)) overlapping.push_back(entry->collider);
    return overlapping;
}

std::vector<Collider*> Physics::SolidsIn(const Bounds& region, LayerMask layers) {
    // Goes by bounds alone, so a solid may be listed whose shape stays outside the region.
    const auto entries = Near(Current().world->colliders, region, ColliderIndex::Solids, layers);
    std::vector<Collider*> solids(entries.size());
    std::ranges::transform(entries, solids.begin(), &IndexedCollider::collider);
    return solids;
}

Event<const Collider&, const Bounds&>& Physics::OnSolidChanged() {
    return Current().world->colliders.onSolidChanged;
}

void Physics::Sync() {
    Current().world->colliders.Sync();
}

void Physics::Step() {
    world->Step();
}

void Physics::Interpolate() {
    world->Interpolate();
}

} // namespace Engine
