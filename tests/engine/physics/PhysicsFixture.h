/*
 * Supplies the physics tests with a configured harness, functions that place shapes, and a
 * component that writes down the callbacks it gets. A test calls StartPhysics first and keeps the
 * result, since the placed objects live in that app. It then steps the app and reads what each Ear
 * has heard.
 */
#pragma once

#include "engine/base/Time.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Listeners.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "support/Harness.h"

namespace Engine {

// Writes down what it hears, as "enter Block".
struct Ear : Component, ITriggerListener, ITriggerStayListener, ICollisionListener {
    std::vector<std::string> heard;
    std::function<void(Collider&)> onEnter;
    // Comes from the first contact of the latest stay and points towards the listener's own side.
    Vector3 normal;

    // Leaves the list empty, so the next call tells only what came after this one.
    std::vector<std::string> Take() { return std::exchange(heard, {}); }
    void Note(const std::string& what, const Collider& other) { heard.push_back(what + " " + other.gameObject->name); }

    void OnTriggerEnter(Collider& other) override {
        Note("enter", other);
        // Runs after the note is taken, so the entry is kept even when the hook throws.
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay(Collider& other) override { Note("stay", other); }
    void OnTriggerExit(Collider& other) override { Note("exit", other); }
    void OnCollisionEnter(const Collision& collision) override { Note("hit", collision.collider); }
    void OnCollisionStay(const Collision& collision) override { normal = collision.contacts[0].normal; }
    void OnCollisionExit(const Collision& collision) override { Note("part", collision.collider); }
};

// One physics step a frame, with "Dead" touching nothing but "Ground".
inline Harness StartPhysics(double step = Time::FixedDeltaTime()) {
    // The rules go by layer names while the tests use the numbers below, so the two have to agree.
    return Harness({.step = step, .files = {{"PhysicsSettings.json", R"({"$type": "PhysicsSettings",
        "rules": [{"layer": "Dead", "touchesOnly": ["Ground"]}, {"layer": "Water", "ignores": ["Water", "Block"]}]})"}}});
}

constexpr Layer DeadLayer{1};
constexpr Layer BlockLayer{9};

template <class Shape>
Shape& Place(const std::string& name, const Vector3& position, Transform* parent = nullptr) {
    GameObject& object = GameObject::Create(name, parent);
    // The position is relative to the parent, and is set before the shape is added so that the
    // collider starts out in place.
    object.transform->SetLocalPosition(position);
    return object.AddComponent<Shape>();
}

template <class Shape>
Shape& PlaceTrigger(const std::string& name, const Vector3& position, Transform* parent = nullptr) {
    Shape& trigger = Place<Shape>(name, position, parent);
    trigger.SetTrigger(true);
    return trigger;
}

// An upright capsule of radius 0.5 that stands on its position.
inline Rigidbody& PlaceWalker(const Vector3& position) {
    auto& capsule = Place<CapsuleCollider>("Walker", position);
    capsule.SetCenter(Axis::Up);
    capsule.friction = 0;
    auto& body = capsule.gameObject->AddComponent<Rigidbody>();
    // With no axis to turn about, the capsule stays upright whatever it runs into.
    body.turnableAxes = {};
    return body;
}

} // namespace Engine
