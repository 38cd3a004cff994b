#pragma once

#include "engine/physics/ColliderIndex.h"
#include "engine/physics/ContactFinder.h"

class btRigidBody;
class btSequentialImpulseConstraintSolver;

namespace Engine {

class Body;

// Keeps the contacts between moving bodies and the solids about them, and has Bullet's solver resolve them. There is no
// Bullet world, since one visits every object it holds in every step.
class Contacts {
public:
    explicit Contacts(const ColliderIndex& colliders);
    ~Contacts();

    // Finds what one solid of a launched body is touching, or about to touch, on those layers.
    void Find(const Body& body, const IndexedCollider& solid, LayerMask layers,
              const std::function<Body*(const IndexedCollider&)>& movingBodyOf);
    // Corrects the velocities of the bodies for all that has been found since the last Report.
    void Solve(const std::vector<Body*>& bodies);
    void Report();

private:
    struct Contact;
    using Pair = std::pair<ColliderId, ColliderId>; // the first belongs to a moving body

    Contact& Refresh(const Body& body, const IndexedCollider& solid, const Body* otherBody,
                     const IndexedCollider& other, float reach);
    void DropSeams(size_t firstFound);
    void Tell(const Pair& pair, Contact& contact) const;

    const ColliderIndex& colliders;
    ContactFinder finder;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    std::unique_ptr<btRigidBody> immovable; // stands for every static and kinematic collider
    std::map<Pair, std::unique_ptr<Contact>> contacts;
    std::vector<btPersistentManifold*> found;
    std::vector<const IndexedCollider*> nearby; // kept for its capacity
};

} // namespace Engine
