/*
 * Tracks which colliders overlap triggers and tells both sides of it. Update retests the colliders
 * that have changed and sorts the results into exits, stays and enters, which Report then reads
 * out. Partner lists hold every pair from both sides, so a change to either collider finds and
 * updates the whole link.
 */
#include "engine/physics/Overlaps.h"

#include "engine/physics/Listeners.h"
#include "engine/physics/PhysicsSettings.h"

namespace Engine {

void Overlaps::Update(const PhysicsSettings& settings) {
    exits.clear();
    enters.clear();
    // Copied before the retests, so a pair that enters in this update gets no stay yet. Pairs that
    // end are taken out below.
    stays.assign(watched.begin(), watched.end());
    colliders.TakeChanged(changed);
    for (const IndexedCollider* each : changed) Retest(*each, settings.TouchedBy(each->layer));
    std::erase_if(stays, [&](const Pair& pair) { return !watched.contains(pair); });
}

void Overlaps::Report() {
    const auto tellBoth = [&](const std::vector<Pair>& pairs, void (ITriggerListener::*callback)(Collider&)) {
        for (const auto& [first, second] : pairs) {
            colliders.Notify<ITriggerListener>(first, second, std::mem_fn(callback));
            colliders.Notify<ITriggerListener>(second, first, std::mem_fn(callback));
        }
    };
    tellBoth(exits, &ITriggerListener::OnTriggerExit);
    for (const auto& [own, other] : stays)
        colliders.Notify<ITriggerStayListener>(own, other, std::mem_fn(&ITriggerStayListener::OnTriggerStay));
    tellBoth(enters, &ITriggerListener::OnTriggerEnter);
}

void Overlaps::Forget(ColliderId id) {
    const auto entry = partners.extract(id);
    if (!entry) return;
    for (const ColliderId other : entry.mapped()) {
        Unlink(other, id);
        watched.erase({id, other});
    }
}

void Overlaps::Retest(const IndexedCollider& own, LayerMask layers) {
    // A solid looks only for triggers, so two solids never make a pair here.
    colliders.Collect(own.bounds, own.isTrigger ? ColliderIndex::Both : ColliderIndex::Triggers, layers, nearby);
    // Tested the same way round from either side, so that both agree on a hair's breadth.
    std::erase_if(nearby, [&](const IndexedCollider* other) {
        return own.IsPartOf(*other) ||
               !(own.id < other->id ? own.shape.Overlaps(other->shape) : other->shape.Overlaps(own.shape));
    });

    // Linking others may add lists to the map, but that leaves this reference valid. The searches
    // need both lists in order of id.
    const std::vector<ColliderId>& known = partners[own.id];
    for (size_t i = 0; i < known.size();) {
        const ColliderId other = known[i];
        if (std::ranges::binary_search(nearby, other, {}, &IndexedCollider::id)) {
            ++i;
            continue;
        }
        // Shortens the known list itself, so the index stays put and meets the next partner.
        Unlink(own.id, other);
        Unlink(other, own.id);
        exits.emplace_back(own.id, other);
    }
    // If both colliders have changed, the second retest finds the link already made, and the pair
    // enters once.
    for (const IndexedCollider* other : nearby) {
        if (std::ranges::binary_search(known, other->id)) continue;
        Link(own, other->id);
        Link(*other, own.id);
        enters.emplace_back(own.id, other->id);
    }
}

void Overlaps::Link(const IndexedCollider& own, ColliderId other) {
    std::vector<ColliderId>& list = partners[own.id];
    list.insert(std::ranges::lower_bound(list, other), other);
    // Asked only when the overlap begins, and for this side alone; the other side has its own Link
    // call.
    if (own.collider->gameObject->GetComponent<ITriggerStayListener>()) watched.emplace(own.id, other);
}

void Overlaps::Unlink(ColliderId own, ColliderId other) {
    std::erase(partners.at(own), other);
    watched.erase({own, other});
}

} // namespace Engine
