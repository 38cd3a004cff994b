/*
 * Finds, solves and reports the contacts of moving bodies, in that order within a step. Find adds
 * the manifolds of one solid at a time to a list, Solve hands the whole list to Bullet and empties
 * it, and Report turns the state of the kept contacts into enter, stay and exit calls. Contacts
 * last from step to step, which lets a tumbling body keep its points and tells a new touch from a
 * lasting one.
 */
#include "engine/physics/Contacts.h"

#include "engine/base/Time.h"
#include "engine/physics/Body.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Listeners.h"

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

namespace Engine {
namespace {

// Shapes this close are touching.
constexpr float Skin = 0.02f;
// Two normals whose dot product is below this belong to walls that meet in a corner, not in a seam.
constexpr float LeastSeamAlignment = 0.1f;

btContactSolverInfo SolverSettings() {
    btContactSolverInfo settings;
    settings.m_timeStep = Time::FixedDeltaTime();
    // A body wedged into a gap needs many rounds; everything else stops after a few.
    settings.m_numIterations = 100;
    settings.m_leastSquaresResidualThreshold = 1e-8f;
    // Whatever has sunk in is lifted out without gaining speed, which would make it hop.
    settings.m_splitImpulsePenetrationThreshold = 0;
    // The share of the sunken depth taken back per step: of 0.05, 0.02.
    settings.m_erp2 = 0.4f;
    // Slower impacts do not bounce, so that bodies come to rest.
    settings.m_restitutionVelocityThreshold = 1;
    return settings;
}

// Whether the point is an edge that a nearer surface covers, as at the seam of two boxes in a row.
bool IsCovered(const btManifoldPoint& point, const btPersistentManifold& cover) {
    for (int i = 0; i < cover.getNumContacts(); ++i) {
        const btManifoldPoint& nearer = cover.getContactPoint(i);
        const btVector3& normal = nearer.m_normalWorldOnB;
        // A seam's edge lies level with the nearer surface, so its offset along the normal is
        // about 0 and it is covered. A wall point 0.3 above the floor is beyond the limit of 0.005
        // and stays. The comparison is strict, so two points at equal distance never remove each
        // other.
        if (nearer.getDistance() < point.getDistance() && normal.dot(point.m_normalWorldOnB) > LeastSeamAlignment &&
            normal.dot(point.m_positionWorldOnB - nearer.m_positionWorldOnB) < Skin / 4)
            return true;
    }
    return false;
}

} // namespace

struct Contacts::Contact {
    // The large last value keeps the solver from skipping points for their distance, so a body
    // still short of a wall is slowed in time.
    btPersistentManifold manifold{nullptr, nullptr, 0, Skin, BT_LARGE_FLOAT};
    WorldShape otherShape;
    // Set by Refresh and cleared by Report; a contact still unset at Report has ended.
    bool isFound = false;
    // What the listeners were last told.
    bool isTouching = false;
};

Contacts::Contacts(const ColliderIndex& colliders)
    : colliders(colliders),
      solver(std::make_unique<btSequentialImpulseConstraintSolver>()),
      immovable(std::make_unique<btRigidBody>(0, nullptr, nullptr)) {}

Contacts::~Contacts() = default;

void Contacts::Find(const Body& body, const IndexedCollider& solid, LayerMask layers,
                    const std::function<Body*(const IndexedCollider&)>& movingBodyOf) {
    // A body that cannot turn looks a step ahead, so it stops at a wall and never enters it. One that tumbles builds
    // up its resting points over several steps instead.
    const float travel = body.simulated->getLinearVelocity().length() * Time::FixedDeltaTime();
    const float reach = body.CanTurn() ? Skin : Skin + travel;
    // Marks where this solid's manifolds begin, as seams are sought only among them.
    const size_t firstFound = found.size();
    colliders.Collect({solid.bounds.min - reach, solid.bounds.max + reach}, ColliderIndex::Solids, layers, nearby);
    for (const IndexedCollider* other : nearby) {
        const Body* otherBody = movingBodyOf(*other);
        // Two moving bodies would find each other from both sides. Only the solid with the lower
        // id keeps the pair, so it is solved and reported once.
        if (solid.IsPartOf(*other) || (otherBody && other->id < solid.id)) continue;
        found.push_back(&Refresh(body, solid, otherBody, *other, reach).manifold);
    }
    if (!body.CanTurn()) DropSeams(firstFound);
}

// Expects every body to have been launched. The immovable body is not in the list, since the
// solver treats a body without mass as fixed.
void Contacts::Solve(const std::vector<Body*>& bodies) {
    if (found.empty()) return;
    std::vector<btCollisionObject*> objects;
    objects.reserve(bodies.size());
    for (const Body* body : bodies) objects.push_back(body->simulated.get());
    solver->solveGroup(objects.data(), static_cast<int>(objects.size()), found.data(), static_cast<int>(found.size()),
                       nullptr, 0, SolverSettings(), nullptr, nullptr);
    found.clear();
}

void Contacts::Report() {
    for (auto each = contacts.begin(); each != contacts.end();) {
        Tell(each->first, *each->second);
        // Runs after Tell, which still needs the flag. A contact found in this step stays with its
        // flag cleared for the next; one that was not has just had its exit told, if it was
        // touching, and is erased.
        each = std::exchange(each->second->isFound, false) ? std::next(each) : contacts.erase(each);
    }
}

Contacts::Contact& Contacts::Refresh(const Body& body, const IndexedCollider& solid, const Body* otherBody,
                                     const IndexedCollider& other, float reach) {
    std::unique_ptr<Contact>& contact = contacts[{solid.id, other.id}];
    if (!contact) contact = std::make_unique<Contact>();
    contact->isFound = true;

    btPersistentManifold& manifold = contact->manifold;
    const btRigidBody* second = otherBody ? otherBody->simulated.get() : immovable.get();
    // Points are stored relative to the second body, and the immovable one does not follow a
    // collider that moves. Old points would stay behind in the air, so any change of the other
    // shape discards them.
    const bool wasCarriedOff = std::exchange(contact->otherShape, other.shape) != other.shape && !otherBody;
    if (!body.CanTurn() || wasCarriedOff || manifold.getBody1() != second) manifold.clearManifold();
    manifold.setBodies(body.simulated.get(), second);
    // Has to come before the search, which takes its range from the manifold.
    manifold.setContactBreakingThreshold(reach);
    finder.Find(solid.shape, other.shape, manifold);

    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        btManifoldPoint& point = manifold.getContactPoint(i);
        // The geometric mean: 0.4 and 0.9 give 0.6, and a frictionless side makes the pair
        // frictionless. A negative product counts as 0, as its root would not be a number. This is
        // set after the search because Bullet fills in values from the bodies, which know nothing
        // of the colliders' settings.
        point.m_combinedFriction = std::sqrt(std::max(solid.collider->friction * other.collider->friction, 0.0f));
        point.m_combinedRestitution = std::max(solid.collider->bounce, other.collider->bounce);
    }
    return *contact;
}

void Contacts::DropSeams(size_t firstFound) {
    const std::span manifolds = std::span(found).subspan(firstFound);
    for (btPersistentManifold* manifold : manifolds) {
        // Counts down because removing a point moves the last one into its place, and that one has
        // been checked by then.
        for (int i = manifold->getNumContacts() - 1; i >= 0; --i) {
            const auto covers = [&](const btPersistentManifold* other) {
                return other != manifold && IsCovered(manifold->getContactPoint(i), *other);
            };
            if (std::ranges::any_of(manifolds, covers)) manifold->removeContactPoint(i);
        }
    }
}

void Contacts::Tell(const Pair& pair, Contact& contact) const {
    std::array<ContactPoint, MANIFOLD_CACHE_SIZE> points;
    size_t count = 0;
    for (int i = 0; contact.isFound && i < contact.manifold.getNumContacts(); ++i) {
        const btManifoldPoint& point = contact.manifold.getContactPoint(i);
        // A body that looks ahead has points it has not reached. One at 0.15 counts only if the
        // solver had to push there, which means the body was stopped by it in this step.
        if (point.getDistance() <= Skin || point.getAppliedImpulse() > 0)
            points.at(count++) = {FromBullet(point.m_positionWorldOnB), FromBullet(point.m_normalWorldOnB)};
    }
    const bool wasTouching = std::exchange(contact.isTouching, count > 0);
    if (!wasTouching && !contact.isTouching) return;

    // With a count of 0, 2, 2, 0 over four steps, the listeners hear nothing, enter, stay and
    // exit.
    const auto callback = !wasTouching         ? &ICollisionListener::OnCollisionEnter
                          : contact.isTouching ? &ICollisionListener::OnCollisionStay
                                               : &ICollisionListener::OnCollisionExit;
    const auto tell = [&](ICollisionListener& listener, Collider& other) {
        (listener.*callback)({other, std::span(points).first(count)});
    };
    colliders.Notify<ICollisionListener>(pair.first, pair.second, tell);
    // Bullet's normal points from the second collider to the first, so the second needs it
    // reversed.
    for (ContactPoint& point : points) point.normal = -point.normal;
    colliders.Notify<ICollisionListener>(pair.second, pair.first, tell);
}

} // namespace Engine
