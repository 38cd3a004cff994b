#pragma once

// The adapters for contacts. Each sits on the object of the collider that it reports for, and filters nothing.

#include "engine/physics/Collider.h"
#include "engine/physics/Listeners.h"
#include "venmora/ecs/entity/Entity.h"
#include "venmora/ecs/glue/EntityAdapter.h"

namespace Venmora::ECS {

// What tells the entity behind a collider.
class IColliderTriggerHandler : public EntityAdapter {};

// The owner of the first adapter on the collider's object; null when there is no adapter or it has no owner.
inline Entity* EntityBehind(const Collider& collider) {
    const auto* adapter = collider.gameObject->GetComponent<IColliderTriggerHandler>();
    return adapter ? adapter->owner : nullptr;
}

// That entity's component; null when either is missing.
template <class T>
T* ComponentBehind(const Collider& collider) {
    const Entity* entity = EntityBehind(collider);
    return entity ? entity->GetComponent<T>() : nullptr;
}

class TriggerEnterHandler : public IColliderTriggerHandler, public ITriggerListener {
public:
    void OnTriggerEnter(Collider& other) override { Forward(onTriggerEnter, other); }

    Event<Entity&, Collider&> onTriggerEnter;
};

class TriggerExitHandler : public IColliderTriggerHandler, public ITriggerListener {
public:
    void OnTriggerExit(Collider& other) override { Forward(onTriggerExit, other); }

    Event<Entity&, Collider&> onTriggerExit;
};

class TriggerStayHandler : public IColliderTriggerHandler, public ITriggerStayListener {
public:
    void OnTriggerStay(Collider& other) override { Forward(onTriggerStay, other); }

    Event<Entity&, Collider&> onTriggerStay;
};

class CollisionEnterHandler : public IColliderTriggerHandler, public ICollisionListener {
public:
    void OnCollisionEnter(const Collision& collision) override { Forward(onCollisionEnter, collision); }

    Event<Entity&, const Collision&> onCollisionEnter;
};

class CollisionExitHandler : public IColliderTriggerHandler, public ICollisionListener {
public:
    void OnCollisionExit(const Collision& collision) override { Forward(onCollisionExit, collision); }

    Event<Entity&, const Collision&> onCollisionExit;
};

class CollisionStayHandler : public IColliderTriggerHandler, public ICollisionListener {
public:
    void OnCollisionStay(const Collision& collision) override { Forward(onCollisionStay, collision); }

    Event<Entity&, const Collision&> onCollisionStay;
};

} // namespace Venmora::ECS
