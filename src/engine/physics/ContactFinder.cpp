/*
 * Builds temporary Bullet shapes for a pair of world shapes, runs the matching Bullet algorithm on
 * them and collects the points in the caller's manifold. The manifold must already have its two
 * bodies and its threshold, since both steer the search. Nothing made for a pair outlives the call
 * except the points.
 */
#include "engine/physics/ContactFinder.h"

#include "engine/physics/BulletMath.h"

#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btStaticPlaneShape.h>

namespace Engine {
namespace {

// One algorithm lives at a time.
constexpr int PoolSize = 2;

// An algorithm insists on a manifold of its own. This passes its points on to ours.
struct ForwardedResult : btManifoldResult {
    ForwardedResult(const btCollisionObjectWrapper* first, const btCollisionObjectWrapper* second,
                    btPersistentManifold& manifold)
        : btManifoldResult(first, second), target(first, second) {
        // Without this the algorithm would not look as far as the manifold's threshold, and points
        // a body is only approaching would be missed.
        m_closestPointDistanceThreshold = manifold.getContactBreakingThreshold();
        target.setPersistentManifold(&manifold);
    }

    void addContactPoint(const btVector3& normal, const btVector3& point, btScalar depth) override {
        target.addContactPoint(normal, point, depth);
    }

    btManifoldResult target;
};

// Takes a callback because the wrapper only refers to the shape and the pose, which live on the
// stack until the callback returns.
template <class Use>
void WithBulletShape(const WorldShape& shape, const btCollisionObject& body, const Use& use) {
    const auto wrap = [&](const btCollisionShape& made) {
        const btTransform pose = ToBullet(shape.center, shape.rotation);
        use(btCollisionObjectWrapper(nullptr, &made, &body, pose, -1, -1));
    };
    if (shape.kind == WorldShape::Kind::Sphere) return wrap(btSphereShape(shape.radius));
    if (shape.kind == WorldShape::Kind::Capsule) return wrap(btCapsuleShape(shape.radius, 2 * shape.halfExtents.y));
    // The slab's centre lies half its thickness below the surface, so the plane is raised by
    // halfExtents.y along its normal. Bullet's plane works only for a static body; under a moving
    // one the slab becomes a box.
    if (shape.kind == WorldShape::Kind::Plane && body.isStaticObject())
        return wrap(btStaticPlaneShape(ToBullet(Axis::Up), shape.halfExtents.y));

    // A margin would round its edges, and cut a groove between two boxes.
    btBoxShape box(ToBullet(shape.halfExtents));
    box.setMargin(0);
    wrap(box);
}

} // namespace

ContactFinder::ContactFinder() {
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = pools.m_defaultMaxCollisionAlgorithmPoolSize = PoolSize;
    configuration = std::make_unique<btDefaultCollisionConfiguration>(pools);
    dispatcher = std::make_unique<btCollisionDispatcher>(configuration.get());
    // The default flags would ask a body for its shape, and ours have none.
    dispatcher->setDispatcherFlags(0);
}

// Defined here because destroying the members needs the complete Bullet types. The dispatcher is
// declared last, so it goes before the configuration it uses.
ContactFinder::~ContactFinder() = default;

void ContactFinder::Find(const WorldShape& moving, const WorldShape& other, btPersistentManifold& manifold) const {
    WithBulletShape(moving, *manifold.getBody0(), [&](const btCollisionObjectWrapper& first) {
        WithBulletShape(other, *manifold.getBody1(), [&](const btCollisionObjectWrapper& second) {
            ForwardedResult result(&first, &second, manifold);
            btCollisionAlgorithm* algorithm =
                dispatcher->findAlgorithm(&first, &second, nullptr, BT_CONTACT_POINT_ALGORITHMS);
            algorithm->processCollision(&first, &second, btDispatcherInfo(), &result);
            // The algorithm was constructed in the dispatcher's pool, so its destructor is called
            // by hand before the memory goes back. This must happen for each pair, or the small
            // pool runs out.
            algorithm->~btCollisionAlgorithm();
            dispatcher->freeCollisionAlgorithm(algorithm);
        });
    });
    // Points kept from earlier steps are stored relative to the two bodies. This works out their
    // distances anew and drops those that have drifted beyond the threshold.
    manifold.refreshContactPoints(manifold.getBody0()->getWorldTransform(), manifold.getBody1()->getWorldTransform());
}

} // namespace Engine
