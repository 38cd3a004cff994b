/*
 * Owns the order of a physics step: bodies are moved and solved first, then the index is synced
 * and trigger overlaps are updated, and only then do listeners hear of anything. Bodies are keyed
 * by their transform, so an object has at most one.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/base/Time.h"
#include "engine/scene/Assets.h"

namespace Engine {

void PhysicsWorld::AddBody(Rigidbody& rigidbody) {
    const auto [body, isNew] = bodies.try_emplace(rigidbody.transform, rigidbody);
    if (!isNew) Fail("\"{}\" has a Rigidbody already", rigidbody.gameObject->name);
    roster.Add(body->second);
    Reattach(*rigidbody.gameObject);
}

void PhysicsWorld::RemoveBody(Rigidbody& rigidbody) {
    Body* body = FindBody(*rigidbody.transform);
    // A second Rigidbody that AddBody refused must not take the first one's body with it.
    if (!body || &body->rigidbody != &rigidbody) return;
    body->Halt();
    roster.Remove(*body);
    bodies.erase(rigidbody.transform);
    Reattach(*rigidbody.gameObject);
}

Body* PhysicsWorld::FindBody(const Transform& transform) {
    const auto body = bodies.find(&transform);
    return body == bodies.end() ? nullptr : &body->second;
}

void PhysicsWorld::RemoveCollider(ColliderId id) {
    overlaps.Forget(id);
    colliders.Remove(id);
}

const PhysicsSettings& PhysicsWorld::Settings() {
    // Loaded on first use. If loading fails, default settings are kept instead, so the load is not
    // tried again in every step.
    if (!settings && !Guarded([&] { settings = Assets::Load<PhysicsSettings>("PhysicsSettings"); }))
        settings = MakeAsset<PhysicsSettings>();
    return *settings;
}

void PhysicsWorld::Step() {
    colliders.NoticeLayerChanges();
    MoveBodies();
    colliders.Sync();
    overlaps.Update(Settings());

    // Callbacks come last, so they see the positions and overlaps at the end of the step.
    overlaps.Report();
    contacts.Report();
}

void PhysicsWorld::Interpolate() {
    roster.ForEach([](Body& body) { body.Interpolate(Time::FixedStepFraction()); });
}

void PhysicsWorld::MoveBodies() {
    moving.clear();
    roster.ForEach([&](Body& body) {
        if (body.BeginStep()) moving.push_back(&body);
    });
    colliders.Sync();

    const auto movingBodyOf = [&](const IndexedCollider& entry) {
        // Static and kinematic colliders give null, which makes Contacts treat them as immovable.
        return entry.body && !entry.body->isKinematic ? FindBody(*entry.body->transform) : nullptr;
    };
    for (const auto& [id, entry] : colliders.OfBodies())
        if (Body* body = entry->isTrigger ? nullptr : movingBodyOf(*entry)) body->solids.push_back(entry);

    // All bodies are launched before the first search, since a search reads velocities and may
    // involve a second moving body.
    for (Body* body : moving) body->Launch(Settings().gravity);
    for (const Body* body : moving)
        for (const IndexedCollider* solid : body->solids)
            contacts.Find(*body, *solid, Settings().TouchedBy(solid->layer), movingBodyOf);
    // Solved in one go, so that a push can pass through a stack of bodies.
    contacts.Solve(moving);
    for (Body* body : moving) body->EndStep();
}

void PhysicsWorld::Reattach(GameObject& object) {
    object.ForEachInTree([&](const GameObject& each) {
        each.ForEachComponent<Collider>([&](const Collider& collider) {
            // A body added or removed here may change which body the colliders below belong to.
            // Those without an id are skipped.
            if (collider.Id() != ColliderId::None) colliders.MarkStale(collider.Id());
        });
    });
}

} // namespace Engine
